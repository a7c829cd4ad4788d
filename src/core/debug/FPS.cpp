/*
 * Keeps recent frame times in a ring and averages the gathered frames whenever the interval runs
 * out: 30 frames in 0.5 s give 60 fps.
 */
#include "core/debug/FPS.h"

#include <algorithm>

void FPS::Update(float dt) {
  history[next] = dt * 1000.0f;
  next = (next + 1) % kHistory;
  accumulated += dt;
  ++frames;
  timeRemaining -= dt;
  if (timeRemaining > 0.0f) return;
  fps = accumulated > 0.0f ? static_cast<float>(frames) / accumulated : 0.0f;
  lastSample = frames > 0 ? accumulated * 1000.0f / static_cast<float>(frames) : 0.0f;
  accumulated = 0.0f;
  frames = 0;
  timeRemaining = updateInterval;
}

float FPS::Slowest() const {
  return *std::max_element(history.begin(), history.end());
}
