#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/recording/InputRecording.h"

namespace engine {
class InputRecorder;
class Runtime;
}  // namespace engine

/// --record and --replay around one run of the game, and the diagnostics' "save recording".
namespace sessionreplay {

/// What a run starts from, taken before the game touches its data folder.
struct Start {
  std::string version;
  std::filesystem::path content, settings, data, prefs;
  uint64_t seed = 1;
  std::string mode = "play";  ///< "play" (real time), "sim" (--sim-seconds) or "autoplay"
  double seconds = 0.0;       ///< the auto-player's
};
engine::InputRecording StartRecording(const Start& start);

/// Keeps the run's input from its next frame on (in memory; into `file` too when given).
/// Null with `error` set when the file cannot be written.
std::unique_ptr<engine::InputRecorder> Attach(engine::Runtime& runtime,
                                              engine::InputRecording start,
                                              const std::filesystem::path* file,
                                              std::string& error);
/// The run ended: the recording's last line is the digest of the save records.
void Finish(engine::InputRecorder& recorder);
/// The diagnostics' "save recording": the session so far into the data folder's
/// "recordings" folder. Returns the line to show (the file, or why it failed).
std::string SaveFromConsole(const engine::InputRecorder& recorder,
                            const std::filesystem::path& dataDir);

/// Why a recording cannot be replayed by this game (another version, other content, a kept
/// window that does not start where the session did), or empty when it can.
std::string RefusalReason(const engine::InputRecording& recording, const std::string& version,
                          const std::string& contentDigest, const std::string& font);
/// The name of the font file text is measured with here, when the game draws.
std::string FontName();

/// Plays the recorded frames with their time steps, as fast as the machine allows or at real
/// speed (a window, which can be closed to stop). Stops early when `exitCode` turns non-zero.
/// A session that ended cleanly in real time ends with the save on quit as it did.
int PlayFrames(engine::Runtime& runtime, const engine::InputRecording& recording, bool realSpeed,
               const std::function<int()>& exitCode);

/// How the replay ended against the recording: prints the digest and says whether it is the
/// one the recording ended with. 0 when it is (or the recording has none), 1 when not.
int Verdict(const engine::InputRecording& recording, const std::string& digest,
            std::ostream& out, std::ostream& err);

}  // namespace sessionreplay
