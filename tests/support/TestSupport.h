#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

/// The project's source folder (set by CTest; falls back to the working directory).
std::filesystem::path SourceDir();

/// The small content set the logic tests use: tests/fixtures/content.
std::filesystem::path FixtureContent();

/// The real content folder of the game.
std::filesystem::path RealContent();

/// A fresh, empty folder that is removed again when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Writes text to a file, creating its folder.
void WriteFile(const std::filesystem::path& path, const std::string& text);

/// Reads a whole file (empty when it cannot be read).
std::string ReadFile(const std::filesystem::path& path);

}  // namespace testsupport
