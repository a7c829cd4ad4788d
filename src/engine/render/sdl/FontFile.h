#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

/// A font file's bytes in memory, mapped from the file where the system can (only the pages
/// the glyphs come from become resident), else read whole. Every size of a font is opened
/// from these bytes, so drawing a new glyph never reads from the disk.
class FontFile {
 public:
  /// The file's bytes, or null when it cannot be read.
  static std::shared_ptr<const FontFile> Open(const std::filesystem::path& path);
  ~FontFile();
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;

  const unsigned char* Data() const { return data_; }
  std::size_t Size() const { return size_; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  FontFile() = default;
  std::filesystem::path path_;
  const unsigned char* data_ = nullptr;
  std::size_t size_ = 0;
  bool mapped_ = false;
  std::vector<unsigned char> read_;  // when the file could not be mapped
};

}  // namespace engine
