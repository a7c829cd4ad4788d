#include "engine/Behaviour.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {
namespace {
// Game time is a double built from float frame deltas: compare due times with some slack.
constexpr double kTimeSlack = 1e-6;
// A repeating call with a tiny period must not stall a frame.
constexpr int kMaxCallsPerFrame = 100;
}  // namespace

Behaviour::~Behaviour() {
  token_->alive = false;
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (object_) GetRuntime().Refresh(this);
}

void Behaviour::Destroy() {
  GetRuntime().QueueDestroy(this);
}

void Behaviour::Invoke(std::string name, std::function<void()> fn, float delay) {
  Timer t;
  t.name = std::move(name);
  t.fn = std::move(fn);
  t.due = GetRuntime().Time() + std::max(0.0f, delay);
  timers_.push_back(std::move(t));
}

void Behaviour::InvokeRepeating(std::string name, std::function<void()> fn, float delay,
                                float period) {
  Timer t;
  t.name = std::move(name);
  t.fn = std::move(fn);
  t.due = GetRuntime().Time() + std::max(0.0f, delay);
  t.period = period;
  t.repeating = true;
  timers_.push_back(std::move(t));
}

void Behaviour::CancelInvoke() {
  for (Timer& t : timers_) t.cancelled = true;
}

void Behaviour::CancelInvoke(std::string_view name) {
  for (Timer& t : timers_) {
    if (t.name == name) t.cancelled = true;
  }
}

bool Behaviour::IsInvoking() const {
  return std::any_of(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.cancelled; });
}

bool Behaviour::IsInvoking(std::string_view name) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return !t.cancelled && t.name == name; });
}

void Behaviour::RunTimers(double now) {
  // Timers added by a callback wait for the next frame; index access because a callback may
  // grow the vector.
  const size_t count = timers_.size();
  for (size_t i = 0; i < count && !IsDestroying(); ++i) {
    for (int calls = 0; calls < kMaxCallsPerFrame; ++calls) {
      if (timers_[i].cancelled || timers_[i].due > now + kTimeSlack || IsDestroying()) break;
      std::function<void()> fn = timers_[i].fn;  // survives a cancel inside the call
      const bool repeating = timers_[i].repeating;
      if (!repeating) {
        timers_[i].cancelled = true;
      } else if (timers_[i].period > 0.0) {
        timers_[i].due += timers_[i].period;
      } else {
        timers_[i].due = now + 2 * kTimeSlack;  // every frame, once
      }
      fn();
      if (!repeating) break;
    }
    if (!timers_[i].cancelled && timers_[i].due <= now + kTimeSlack) {
      timers_[i].due = now + std::max(timers_[i].period, 2 * kTimeSlack);
    }
  }
  std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

}  // namespace engine
