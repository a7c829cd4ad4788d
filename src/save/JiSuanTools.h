#pragma once

#include <chrono>
#include <cstdint>

/// Time helpers. Both instants of a difference are taken as local wall-clock times, so the
/// result is off the true interval by any change of the local offset since 1970.
class JiSuanTools {
 public:
  /// Milliseconds from 1970-01-01 00:00 UTC to now, both in local time.
  static int64_t ConvertDateTimeToLong();
  /// The same for the instant `t`.
  static int64_t ConvertDateTimeToLong(std::chrono::system_clock::time_point t);
  /// The local wall-clock time of 1970-01-01 00:00 UTC plus `seconds` (seconds, not ms).
  static std::chrono::local_seconds ConvertLongToDateTime(int64_t seconds);
};
