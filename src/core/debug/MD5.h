#pragma once

#include <filesystem>
#include <optional>
#include <string>

/// The MD5 digest of a file's bytes as 32 lowercase hex digits (OpenSSL). None when the
/// file cannot be read, so a missing file never passes for some digest.
class MD5 {
 public:
  static std::optional<std::string> GetMD5HashFromFile(const std::filesystem::path& file);
};
