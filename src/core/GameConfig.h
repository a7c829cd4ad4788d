#pragma once

#include <filesystem>
#include <string>

#include "core/Settings.h"

/// Where the game finds its content and keeps its data, and its settings; decided by the
/// command line before the start scene is built.
struct GameConfig {
  Settings settings;
  std::filesystem::path contentDir;
  std::filesystem::path dataDir;    ///< saves and the log
  std::filesystem::path prefsFile;  ///< device preferences
  std::string installedVersion;
  /// A first run whose system speaks none of the game's languages: the start screens ask.
  bool askLanguage = false;
};
