#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "support/TestSupport.h"

namespace {

// The mixed output the disk driver wrote: 16-bit stereo at 44.1 kHz.
struct Recording {
  std::string bytes;
  static constexpr int kRate = 44100;
  double Seconds() const { return static_cast<double>(bytes.size()) / 4.0 / kRate; }
  double Rms(double from, double to) const {
    const size_t a = static_cast<size_t>(from * kRate) * 4,
                 b = std::min(bytes.size(), static_cast<size_t>(to * kRate) * 4);
    double sum = 0;
    size_t n = 0;
    for (size_t i = a; i + 1 < b; i += 2, ++n) {
      int16_t s;
      std::memcpy(&s, bytes.data() + i, 2);
      sum += (s / 32768.0) * (s / 32768.0);
    }
    return n ? std::sqrt(sum / static_cast<double>(n)) : 0.0;
  }
};

// The real game for seven seconds of real time on the disk audio driver: the music starts
// after the first half second and rises over three.
TEST(GameSound, TheMusicFadesInAtTheStart) {
  if (std::system("command -v timeout >/dev/null 2>&1") != 0) GTEST_SKIP() << "no timeout(1)";
  testsupport::TempDir dir;
  const std::string raw = (dir.Path() / "out.raw").string();
  const std::string suppressions = (testsupport::SourceDir() / "tests" / "lsan.supp").string();
  const std::string command = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + raw +
                              " LSAN_OPTIONS=suppressions=" + suppressions + " timeout -s TERM 7 " +
                              VELMORRA + " --headless --data-dir " + dir.Path().string() +
                              " --content " + testsupport::RealContent().string() + " >" +
                              (dir.Path() / "out.txt").string() + " 2>&1";
  std::system(command.c_str());  // ends by SIGTERM, on purpose
  const std::string log = testsupport::ReadFile(dir.Path() / "velmorra.log");
  ASSERT_NE(log.find("audio on the disk driver"), std::string::npos) << log;
  ASSERT_NE(log.find("stopping after"), std::string::npos) << "the run did not end cleanly\n"
                                                           << log;

  const Recording heard{testsupport::ReadFile(raw)};
  ASSERT_GT(heard.Seconds(), 6.0);
  EXPECT_LT(heard.Rms(0.0, 0.4), 1e-4) << "nothing plays during the first fade";
  const double early = heard.Rms(0.6, 1.4);
  const double late = heard.Rms(5.0, 6.5);
  EXPECT_GT(late, 0.02) << "the music plays";
  EXPECT_LT(early, 0.5 * late) << "and was quieter at first";
}

}  // namespace
