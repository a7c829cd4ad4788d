#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Base64 of UTF-8 text, through OpenSSL. Nothing in the game calls it; kept for tools.
class Hash {
 public:
  static std::string Base64Encode(std::string_view utf8);
  /// The decoded text, or none when `base64` is not valid Base64.
  static std::optional<std::string> Base64Decode(std::string_view base64);
};
