#pragma once

#include <filesystem>

namespace engine {
class Runtime;
}

/// The game's sound on the machine's speakers.
namespace gameaudio {

/// Whether this run plays sound: a real-time run with a window, or a headless one whose
/// environment names an audio driver (SDL_AUDIODRIVER, e.g. "disk" for a test); simulated
/// and plain headless runs stay silent.
bool Wanted(bool headless, bool simulated);

/// Opens the audio device on `runtime` with the clips under `audioRoot`, sounds at an
/// object panned by where the main camera shows it. False (and a log line) when the machine
/// has no audio; the game then runs silent.
bool Install(engine::Runtime& runtime, const std::filesystem::path& audioRoot);

/// --export-audio DIR: every track and sound as WAV. Returns the process exit code.
int Export(const std::filesystem::path& dir);

}  // namespace gameaudio
