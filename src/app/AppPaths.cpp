/*
 * Works out the folders and files of a run, letting command-line options win over defaults taken
 * from the environment and the executable's place.
 */
#include "app/AppPaths.h"

#include <cstdlib>

namespace {

// An empty variable counts as unset. Without HOME either, the folder is relative to the working
// directory.
std::filesystem::path XdgFolder(const char* variable, const char* fallbackUnderHome) {
  if (const char* dir = std::getenv(variable); dir && *dir) return dir;
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home && *home ? home : ".") / fallbackUnderHome;
}

std::filesystem::path DefaultContent(const std::filesystem::path& executable) {
  // With an error code, a failed check counts as "no such folder" instead of throwing.
  std::error_code ec;
  const auto beside = executable.parent_path() / "content";
  if (std::filesystem::is_directory(beside, ec)) return beside;
  const auto installed = executable.parent_path() / ".." / "share" / "velmorra" / "content";
  if (std::filesystem::is_directory(installed, ec)) return installed;
  return VELMORRA_SOURCE_CONTENT_DIR;
}

}  // namespace

AppPaths ResolvePaths(const CommandLine& options, const std::filesystem::path& executable) {
  AppPaths p;
  p.content = options.contentDir ? *options.contentDir : DefaultContent(executable);
  // Another content folder brings its own settings.json, unless a settings file is named too.
  p.settings = options.settingsFile ? *options.settingsFile : p.content / "settings.json";
  if (options.dataDir) {
    p.data = *options.dataDir;
    p.prefs = *options.dataDir / "prefs.json";
  } else {
    p.data = XdgFolder("XDG_DATA_HOME", ".local/share") / "velmorra";
    p.prefs = XdgFolder("XDG_CONFIG_HOME", ".config") / "velmorra" / "prefs.json";
  }
  return p;
}
