#include "save/JiSuanTools.h"

#include <ctime>

namespace {

/// Offset of local time from UTC at the instant `t` (seconds since the epoch), in seconds.
int64_t LocalOffset(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_gmtoff;
}

}  // namespace

int64_t JiSuanTools::ConvertDateTimeToLong() {
  return ConvertDateTimeToLong(std::chrono::system_clock::now());
}

int64_t JiSuanTools::ConvertDateTimeToLong(std::chrono::system_clock::time_point t) {
  using namespace std::chrono;
  int64_t ms = duration_cast<milliseconds>(t.time_since_epoch()).count();
  std::time_t seconds =
      static_cast<std::time_t>(floor<std::chrono::seconds>(t).time_since_epoch().count());
  return ms + (LocalOffset(seconds) - LocalOffset(0)) * 1000;
}

std::chrono::local_seconds JiSuanTools::ConvertLongToDateTime(int64_t seconds) {
  return std::chrono::local_seconds{std::chrono::seconds{LocalOffset(0) + seconds}};
}
