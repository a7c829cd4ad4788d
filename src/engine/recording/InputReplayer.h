#pragma once

#include <cstddef>
#include <functional>

#include "engine/recording/InputRecording.h"

namespace engine {

class Input;

/// Plays a recording's input back into the game: while it lives, Input takes its events from
/// the recording's current frame instead of the system's queue (a window it runs in still
/// closes). The caller runs each frame with the recorded time step:
///   for (i...) { replayer.BeginFrame(i); runtime.Frame(recording.frames[i].dt); }
class InputReplayer {
 public:
  /// `onView` is told the view size whenever the recording changes it (and once at the start).
  InputReplayer(Input& input, const InputRecording& recording,
                std::function<void(int w, int h)> onView);
  ~InputReplayer();
  InputReplayer(const InputReplayer&) = delete;
  InputReplayer& operator=(const InputReplayer&) = delete;

  /// The next runtime frame is frame `index` of the recording.
  void BeginFrame(size_t index);

 private:
  bool Next(SDL_Event& e);
  void SetView(int w, int h);

  Input& input_;
  const InputRecording& recording_;
  std::function<void(int, int)> onView_;
  size_t frame_ = 0;
  size_t event_ = 0;
  bool viewPending_ = false;
};

}  // namespace engine
