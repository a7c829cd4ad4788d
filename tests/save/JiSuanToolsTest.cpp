/*
 * Checks JiSuanTools' clock conversions in several time zones. Each table case puts its zone into
 * TZ through LocalZone, converts, and compares with a fixed number or local time. TZ belongs to
 * the whole process, so the cases have to run one after another.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "save/JiSuanTools.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// Sets the local zone for one test (POSIX zone strings need no zone database).
class LocalZone {
 public:
  explicit LocalZone(const char* tz) {
    // Copied into a string because setenv may invalidate the pointer from getenv. old_ stays empty
    // if TZ was unset, so the destructor can unset it again.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~LocalZone() {
    if (old_) {
      setenv("TZ", old_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

// POSIX offsets count westward, so CET-1 is one hour ahead of UTC.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(JiSuanTools, MillisecondsBetweenLocalTimes) {
  const sys_time<milliseconds> summer = sys_days{2024y / July / 1} + 12h + 123ms;
  const sys_time<milliseconds> winter = sys_days{2024y / January / 15} + 8h;
  const int64_t summerMs = 1719835200123;
  const int64_t winterMs = 1705305600000;
  // The count is the local clock reading minus the epoch's local reading, so equal offsets cancel.
  // Central Europe in July reads 14:00 while the epoch read 01:00 there, which leaves one hour
  // extra, 3600000 ms.
  const struct {
    const char* tz;
    sys_time<milliseconds> t;
    int64_t expected;
  } cases[] = {
      {"UTC0", summer, summerMs},
      {"JST-9", summer, summerMs},  // same offset in 1970 and now
      {kCentralEurope, winter, winterMs},
      {kCentralEurope, summer, summerMs + 3600000},  // summer time now, winter time in 1970
      {"UTC0", sys_days{1970y / January / 1} + 999ms, 999},
  };
  for (const auto& c : cases) {
    LocalZone zone(c.tz);
    EXPECT_EQ(JiSuanTools::ConvertDateTimeToLong(time_point_cast<system_clock::duration>(c.t)),
              c.expected)
        << c.tz;
  }
}

TEST(JiSuanTools, SecondsFromTheLocalEpoch) {
  // In the Central European case 86400 + 3600 s is 2 January 01:00 UTC, which reads 02:00 there.
  const struct {
    const char* tz;
    int64_t seconds;
    local_seconds expected;
  } cases[] = {
      {"UTC0", 0, local_days{1970y / January / 1} + 0s},
      {"JST-9", 0, local_days{1970y / January / 1} + 9h},
      {kCentralEurope, 86400 + 3600, local_days{1970y / January / 2} + 2h},
      {"UTC0", 1719835200, local_days{2024y / July / 1} + 12h},
  };
  for (const auto& c : cases) {
    LocalZone zone(c.tz);
    EXPECT_EQ(JiSuanTools::ConvertLongToDateTime(c.seconds), c.expected) << c.tz;
  }
}

TEST(JiSuanTools, NowLiesBetweenTwoReadingsOfTheClock) {
  LocalZone zone("UTC0");
  int64_t before = JiSuanTools::ConvertDateTimeToLong(system_clock::now());
  int64_t now = JiSuanTools::ConvertDateTimeToLong();
  int64_t after = JiSuanTools::ConvertDateTimeToLong(system_clock::now());
  // Equality is allowed, as readings can fall in the same millisecond.
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
}

}  // namespace
