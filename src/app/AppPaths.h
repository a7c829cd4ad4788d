#pragma once

#include <filesystem>

#include "app/CommandLine.h"

/// Where this run reads and writes.
struct AppPaths {
  std::filesystem::path content;   ///< tables, maps, settings.json
  std::filesystem::path settings;  ///< the settings file
  std::filesystem::path data;      ///< save store and log
  std::filesystem::path prefs;     ///< device preferences
};

/// Applies the command line over the defaults: content next to the executable (an installed
/// game) or the source tree's content folder (a build), saves under $XDG_DATA_HOME/velmorra
/// (~/.local/share/velmorra) and preferences under $XDG_CONFIG_HOME/velmorra
/// (~/.config/velmorra); --data-dir puts both in one folder.
AppPaths ResolvePaths(const CommandLine& options, const std::filesystem::path& executable);
