#pragma once

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine {

/// One drawn frame, as a player feels it: `frameMs` from the start of the previous frame to
/// the start of this one (the wait for the display included), and how much of this frame's
/// own work went to updating the world, drawing and handing the picture to the display.
struct FrameSample {
  double seconds = 0;  ///< since the first frame's start
  float frameMs = 0;
  float updateMs = 0;
  float drawMs = 0;
  float presentMs = 0;
};

/// The frames of the last seconds, for the diagnostics overlay's worst frame, and optionally
/// a CSV file with one line per frame (--frame-log).
class FrameTimes {
 public:
  static constexpr double kWindowSeconds = 10.0;
  static constexpr const char* kCsvHeader = "seconds,frame_ms,update_ms,draw_ms,present_ms";

  /// Starts writing every added frame to `file` (its header first). False, with `error` set,
  /// when the file cannot be written.
  bool OpenLog(const std::filesystem::path& file, std::string& error);
  bool Logging() const { return log_.is_open(); }
  /// Writes what is buffered to the log file.
  void Flush();

  void Add(const FrameSample& sample);
  /// The slowest frame of the last kWindowSeconds (0 before any).
  float WorstMs() const;
  /// The most recent frame (all zero before any).
  const FrameSample& Last() const { return last_; }
  /// Frames added in all.
  long long Count() const { return count_; }

 private:
  struct Kept {
    double seconds;
    float ms;
  };
  // Frame times in order, with those that a slower later frame outranks dropped: the front
  // is the worst of the window.
  std::deque<Kept> worst_;
  FrameSample last_;
  long long count_ = 0;
  std::ofstream log_;
  double lastFlush_ = 0;
};

}  // namespace engine
