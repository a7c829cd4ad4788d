/*
 * Feeds recorded events to Input through a callback that decodes them one at a time. BeginFrame
 * picks the frame and rewinds the event cursor; the first pull through Next then applies that
 * frame's view size, if it has one, and later pulls hand out events until none are left. The
 * destructor takes the callback out because it captures this.
 */
#include "engine/recording/InputReplayer.h"

#include "engine/Platform.h"
#include "engine/input/Input.h"

namespace engine {

InputReplayer::InputReplayer(Input& input, const InputRecording& recording,
                             std::function<void(int, int)> onView)
    : input_(input), recording_(recording), onView_(std::move(onView)) {
  SetView(recording_.viewW, recording_.viewH);
  input_.SetEventSource([this](SDL_Event& e) { return Next(e); });
}

void InputReplayer::SetView(int w, int h) {
  input_.SetViewSize(w, h);
  Platform::SetScreenSize({static_cast<float>(w), static_cast<float>(h)});
  if (onView_) onView_(w, h);
}

InputReplayer::~InputReplayer() {
  input_.SetEventSource(nullptr);
}

void InputReplayer::BeginFrame(size_t index) {
  frame_ = index;
  event_ = 0;
  viewPending_ = index < recording_.frames.size() && recording_.frames[index].view.has_value();
}

bool InputReplayer::Next(SDL_Event& e) {
  if (frame_ >= recording_.frames.size()) return false;
  const InputRecording::Frame& f = recording_.frames[frame_];
  if (viewPending_) {
    // The size the recorded frame was laid out at, before its events are routed.
    viewPending_ = false;
    SetView(f.view->first, f.view->second);
  }
  while (event_ < f.events.size()) {
    // An event that does not decode is skipped; it does not end the frame.
    if (DecodeEvent(f.events[event_++], e)) return true;
  }
  return false;
}

}  // namespace engine
