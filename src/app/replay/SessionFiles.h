#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/recording/InputRecording.h"

/// What a recording carries besides the input: the digest of the content it was played on,
/// the data folder's files it started from, and the digest of the save records it ended with.
namespace sessionfiles {

/// SHA-256 (hex) of every file of the content folder (by its path inside it) and of the
/// settings file: a session replays only on the content it was played on.
std::string ContentDigest(const std::filesystem::path& content,
                          const std::filesystem::path& settings);

/// SHA-256 (hex) of every record of the open save store, by name. The player UID (made from
/// the clock on a first start) is replaced by "UID" wherever it appears.
std::string SaveDigest();

/// The files of the data folder a session starts from: the save store with its journal,
/// and the device preferences (as "prefs.json").
std::vector<engine::InputRecording::File> StartFiles(const std::filesystem::path& dataDir,
                                                     const std::filesystem::path& prefsFile);
/// Puts a recording's start files into a fresh data folder; false with `error` when it cannot.
bool PlaceStartFiles(const engine::InputRecording& recording,
                     const std::filesystem::path& dataDir, const std::filesystem::path& prefsFile,
                     std::string& error);

}  // namespace sessionfiles
