/*
 * Keeps a sliding window whose front is its slowest frame, so WorstMs needs no search, and writes
 * each frame to the CSV log if one is open.
 */
#include "engine/render/sdl/FrameTimes.h"

#include <cstdio>

namespace engine {

bool FrameTimes::OpenLog(const std::filesystem::path& file, std::string& error) {
  log_.open(file, std::ios::out | std::ios::trunc);
  if (!log_) {
    error = "cannot write the frame log " + file.string();
    return false;
  }
  log_ << kCsvHeader << '\n';
  return true;
}

void FrameTimes::Flush() {
  if (log_.is_open()) log_.flush();
}

void FrameTimes::Add(const FrameSample& sample) {
  last_ = sample;
  ++count_;
  while (!worst_.empty() && worst_.back().ms <= sample.frameMs) worst_.pop_back();
  // With 30, 12, 9 kept, adding 12 leaves 30, 12. Pushing before old entries are trimmed means the
  // deque cannot run empty in the next loop, as the new entry is never too old.
  worst_.push_back({sample.seconds, sample.frameMs});
  while (worst_.front().seconds < sample.seconds - kWindowSeconds) worst_.pop_front();
  if (!log_.is_open()) return;
  char line[96];
  std::snprintf(line, sizeof line, "%.4f,%.3f,%.3f,%.3f,%.3f\n", sample.seconds, sample.frameMs,
                sample.updateMs, sample.drawMs, sample.presentMs);
  log_ << line;
  // Once a second, so a run that is killed keeps all but its last second.
  if (sample.seconds - lastFlush_ >= 1.0) {
    log_.flush();
    lastFlush_ = sample.seconds;
  }
}

float FrameTimes::WorstMs() const {
  return worst_.empty() ? 0.0f : worst_.front().ms;
}

}  // namespace engine
