#pragma once

#include <sys/types.h>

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

/// A virtual X display (1280x720, 24-bit) of the test's own, for the programs it starts. The
/// server picks a free display number itself, so tests running at the same time never race for
/// one (as two searches for a free number that both pick the same one would).
class VirtualDisplay {
 public:
  /// Whether the virtual X server is installed (scripts/setup.sh installs it).
  static bool Installed();
  VirtualDisplay();
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;
  /// ":N" once the server takes connections; empty when it could not start.
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

/// Writes text to a file, creating its folder.
void WriteFile(const std::filesystem::path& path, const std::string& text);

/// Reads a whole file (empty when it cannot be read).
std::string ReadFile(const std::filesystem::path& path);

}  // namespace testsupport
