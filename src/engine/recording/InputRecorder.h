#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/recording/InputRecording.h"

namespace engine {

class Input;
class Runtime;

/// Keeps the session's input as it happens: each frame's time step, the view size when it
/// changes, and every event the game took in (after the developer windows took theirs). The
/// frames stay in memory for the diagnostics' "save recording"; with WriteTo they also go to a
/// file as each frame ends, so a session that is killed leaves every frame it finished.
class InputRecorder {
 public:
  /// Memory kept for the frames; past it the oldest frames go (the recording then says how
  /// many it dropped). About a line a frame: many hours of play.
  static constexpr size_t kMemoryLimit = 64u << 20;

  /// Starts with the next frame of `runtime`. `start` is what the session starts from (no
  /// frames).
  InputRecorder(Runtime& runtime, Input& input, InputRecording start);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  /// Writes the recording to `file` from now on (the frames kept so far first). False when
  /// the file cannot be written.
  bool WriteTo(const std::filesystem::path& file);
  /// Ends the recording with the digest of the final save; the file is closed.
  void Finish(const std::string& digest);
  /// The session so far, as a file ending with the digest of the saves as they are now;
  /// false with `error` when it cannot be written.
  bool SaveTo(const std::filesystem::path& file, const std::string& digest,
              std::string& error) const;

  uint64_t FrameCount() const { return frames_; }
  const InputRecording& Start() const { return start_; }

 private:
  void EndFrame();

  Runtime& runtime_;
  Input& input_;
  InputRecording start_;
  InputRecording::Frame frame_;
  std::string kept_;       // the text of the frames kept in memory
  uint64_t dropped_ = 0;   // frames dropped from the front of kept_
  uint64_t frames_ = 0;
  int lastW_ = 0, lastH_ = 0;
  std::ofstream file_;
  int tap_ = 0;
  int hook_ = 0;
};

}  // namespace engine
