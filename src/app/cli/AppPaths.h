#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/cli/CommandLine.h"

/// Where this run reads and writes.
struct AppPaths {
  std::filesystem::path content;   ///< tables, maps, settings.json
  std::filesystem::path settings;  ///< the settings file
  std::filesystem::path data;      ///< save store and log
  std::filesystem::path prefs;     ///< device preferences
  std::string error;  ///< set when no data folder can be had (the game must not start)
};

/// Applies the command line over the defaults: content next to the executable (an installed
/// game) or the source tree's content folder (a build), saves under $XDG_DATA_HOME/velmorra
/// (~/.local/share/velmorra) and preferences under $XDG_CONFIG_HOME/velmorra
/// (~/.config/velmorra); --data-dir puts both in one folder. Relative values of the variables
/// are ignored; with neither an absolute variable nor an absolute HOME, `error` says what to
/// set.
AppPaths ResolvePaths(const CommandLine& options, const std::filesystem::path& executable);
