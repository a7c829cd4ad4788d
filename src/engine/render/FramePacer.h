#pragma once

#include <chrono>

namespace engine {

/// Waits out the rest of a frame when presenting does not (no vsync, headless windows),
/// so the loop neither spins nor drifts: each frame is due a period after the previous one,
/// and a late frame starts the schedule afresh instead of racing to catch up.
class FramePacer {
 public:
  explicit FramePacer(double framesPerSecond = 60.0) { SetRate(framesPerSecond); }
  void SetRate(double framesPerSecond) {
    period_ = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / (framesPerSecond > 1.0 ? framesPerSecond : 1.0)));
  }
  /// Sleeps until the next frame is due.
  void Wait();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration period_{};
  Clock::time_point next_{};
  bool started_ = false;
};

}  // namespace engine
