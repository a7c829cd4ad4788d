#include "engine/render/FramePacer.h"

#include <thread>

namespace engine {

void FramePacer::Wait() {
  const Clock::time_point now = Clock::now();
  if (!started_ || now > next_ + period_) {
    // First frame, or more than a frame late (a load, a stall): no catching up.
    started_ = true;
    next_ = now + period_;
    return;
  }
  std::this_thread::sleep_until(next_);
  next_ += period_;
}

}  // namespace engine
