#pragma once

#include <array>
#include <cstddef>

/// The frame-rate display: frames are counted over `updateInterval` seconds of real time and
/// the average shown; the last frame times feed a small graph.
class FPS {
 public:
  static constexpr size_t kHistory = 120;

  /// One frame of `dt` seconds.
  void Update(float dt);

  float Fps() const { return fps; }
  /// Milliseconds of the last sampled average frame.
  float LastSample() const { return lastSample; }
  /// Frame times in milliseconds, oldest first (for the graph).
  const std::array<float, kHistory>& History() const { return history; }
  size_t HistoryOffset() const { return next; }
  float Slowest() const;

  float updateInterval = 0.5f;

 private:
  float accumulated = 0.0f;
  int frames = 0;
  float timeRemaining = 0.5f;
  float fps = 0.0f;
  float lastSample = 0.0f;
  std::array<float, kHistory> history{};
  size_t next = 0;
};
