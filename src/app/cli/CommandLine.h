#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// What the player (or a script) asked for on the command line.
struct CommandLine {
  bool headless = false;
  std::optional<double> simSeconds;  ///< advance this much simulated time, then exit 0
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> contentDir;
  std::optional<std::filesystem::path> settingsFile;
  std::optional<uint64_t> seed;
  std::optional<std::filesystem::path> screenshot;   ///< draw the last frame into this PNG
  std::optional<std::filesystem::path> uiShots;      ///< a picture when each prompt first shows
  std::optional<std::filesystem::path> frameLog;     ///< a CSV line per drawn frame
  std::optional<std::filesystem::path> exportArt;    ///< write the procedural pictures here
  std::optional<std::filesystem::path> exportAudio;  ///< write the synthesised sounds here
  int windowWidth = 1280;  ///< the window, or the headless picture, in pixels
  int windowHeight = 720;
  bool checkContent = false;
  bool strict = false;  ///< --check-content counts dead content as errors
  bool version = false;
  bool help = false;
  bool diagnostics = false;  ///< the developer overlay is open from the start
  bool autoplay = false;     ///< the game plays itself (see --help)
  bool lootReport = false;
  std::vector<std::string> lootReportArgs;  ///< everything after --loot-report
  std::optional<std::filesystem::path> autoplayRecord;  ///< a CSV line per simulated minute
  std::string autoplayProfile = "default";  ///< how the auto-player plays (AutoPlayProfile)
  std::optional<std::filesystem::path> record;  ///< keep the session's input in this file
  std::optional<std::filesystem::path> replay;  ///< play a recorded session back
  bool saveDigest = false;  ///< print the digest of the data folder's save records
  bool balanceReport = false;
  std::vector<std::string> balanceReportArgs;  ///< everything after --balance-report
};

struct CommandLineResult {
  CommandLine options;
  std::string error;  ///< empty when the command line was understood
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);

/// The --help text.
std::string UsageText();
