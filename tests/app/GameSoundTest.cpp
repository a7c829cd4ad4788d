#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

#include "support/TestSupport.h"

extern char** environ;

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
  /// Where the first sound is, in seconds.
  std::optional<double> Onset() const {
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
      if (bytes[i] != 0 || bytes[i + 1] != 0) return static_cast<double>(i / 4) / kRate;
    }
    return std::nullopt;
  }
};

// The real game in real time on the disk audio driver: the music starts after the first half
// second and rises over three. The recording starts when the device opens, before the start
// scene is built, so the fade is measured from where the music starts in it.
TEST(GameSound, TheMusicFadesInAtTheStart) {
  testsupport::TempDir dir;
  const std::string raw = (dir.Path() / "out.raw").string();
  const std::string suppressions = (testsupport::SourceDir() / "tests" / "lsan.supp").string();
  const std::string command = "exec env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + raw +
                              " LSAN_OPTIONS=suppressions=" + suppressions + " " + VELMORRA +
                              " --headless --data-dir " + dir.Path().string() + " --content " +
                              testsupport::RealContent().string() + " >" +
                              (dir.Path() / "out.txt").string() + " 2>&1";
  const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
  pid_t game = -1;
  ASSERT_EQ(posix_spawn(&game, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ), 0);

  // Until six seconds after the music started are recorded (or twenty without music). Start-up
  // and a busy machine take wall time the recording does not hold, so no clock decides this.
  constexpr double kHeard = 6.0, kGiveUp = 20.0;
  int status = 0;
  bool exited = false;
  Recording heard;
  for (;;) {
    exited = waitpid(game, &status, WNOHANG) == game;
    heard.bytes = testsupport::ReadFile(raw);
    const std::optional<double> onset = heard.Onset();
    if (exited || heard.Seconds() > (onset ? *onset + kHeard : kGiveUp)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!exited) {
    kill(game, SIGTERM);
    waitpid(game, &status, 0);
  }
  const std::string log = testsupport::ReadFile(dir.Path() / "velmorra.log");
  ASSERT_NE(log.find("audio on the disk driver"), std::string::npos) << log;
  ASSERT_FALSE(exited) << "the game stopped by itself\n"
                       << testsupport::ReadFile(dir.Path() / "out.txt") << log;
  ASSERT_NE(log.find("stopping after"), std::string::npos) << "the run did not end cleanly\n"
                                                           << log;

  const std::optional<double> onset = heard.Onset();
  ASSERT_TRUE(onset.has_value()) << "the music plays";
  EXPECT_LT(heard.Rms(0.0, 0.4), 1e-4) << "nothing plays during the first fade";
  const double early = heard.Rms(*onset + 0.1, *onset + 0.9);
  const double late = heard.Rms(*onset + 4.5, *onset + 6.0);
  EXPECT_GT(late, 0.02) << "the music plays";
  EXPECT_LT(early, 0.5 * late) << "and was quieter at first";
}

}  // namespace
