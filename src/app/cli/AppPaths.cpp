#include "app/cli/AppPaths.h"

#include <cstdlib>

namespace {

/// The value of an environment variable when it is an absolute path; relative values are
/// ignored, as the base-directory rules say.
std::optional<std::filesystem::path> AbsoluteVariable(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value || !*value) return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

/// $<variable>, else $HOME/<underHome>; nothing when neither is an absolute path. The game
/// never guesses (the current folder would scatter saves wherever it was started).
std::optional<std::filesystem::path> XdgFolder(const char* variable, const char* underHome) {
  if (auto dir = AbsoluteVariable(variable)) return dir;
  if (auto home = AbsoluteVariable("HOME")) return *home / underHome;
  return std::nullopt;
}

std::filesystem::path DefaultContent(const std::filesystem::path& executable) {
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
  p.settings = options.settingsFile ? *options.settingsFile : p.content / "settings.json";
  if (options.dataDir) {
    p.data = *options.dataDir;
    p.prefs = *options.dataDir / "prefs.json";
    return p;
  }
  const auto data = XdgFolder("XDG_DATA_HOME", ".local/share");
  const auto config = XdgFolder("XDG_CONFIG_HOME", ".config");
  if (!data || !config) {
    const char* variable = data ? "XDG_CONFIG_HOME" : "XDG_DATA_HOME";
    p.error = std::string("no folder for the ") + (data ? "preferences" : "saves") +
              ": set HOME or " + variable + " to an absolute path, or pass --data-dir";
    return p;
  }
  p.data = *data / "velmorra";
  p.prefs = *config / "velmorra" / "prefs.json";
  return p;
}
