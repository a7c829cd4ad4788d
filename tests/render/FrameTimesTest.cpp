#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/render/sdl/FrameTimes.h"
#include "engine/render/sdl/RendererProbe.h"
#include "support/TestSupport.h"

namespace {

engine::FrameSample At(double seconds, float frameMs) {
  engine::FrameSample s;
  s.seconds = seconds;
  s.frameMs = frameMs;
  return s;
}

// The worst frame is the slowest of the last ten seconds: an old hitch leaves the window, a
// slower one replaces a faster one at once.
TEST(FrameTimes, TheWorstFrameIsTheSlowestOfTheLastTenSeconds) {
  engine::FrameTimes times;
  EXPECT_EQ(times.WorstMs(), 0.0f);
  struct Step {
    double at;
    float ms;
    float worst;
  };
  for (const Step& s : {Step{0.0, 16, 16}, {1.0, 50, 50}, {5.0, 20, 50}, {10.5, 15, 50},
                        {11.5, 5, 20}, {15.5, 4, 15}, {16.0, 30, 30}, {27.0, 1, 1}}) {
    times.Add(At(s.at, s.ms));
    EXPECT_EQ(times.WorstMs(), s.worst) << "at " << s.at;
  }
  EXPECT_EQ(times.Count(), 8);
}

TEST(FrameTimes, TheLogHasAHeaderAndALinePerFrame) {
  testsupport::TempDir dir;
  {
    engine::FrameTimes times;
    std::string error;
    EXPECT_FALSE(times.OpenLog(dir.Path() / "missing" / "frames.csv", error));
    EXPECT_NE(error.find("frames.csv"), std::string::npos);
    ASSERT_TRUE(times.OpenLog(dir.Path() / "frames.csv", error));
    engine::FrameSample s{0.25, 16.5f, 2.0f, 3.25f, 0.5f};
    times.Add(s);
    s.seconds = 0.5;
    times.Add(s);
  }
  EXPECT_EQ(testsupport::ReadFile(dir.Path() / "frames.csv"),
            std::string(engine::FrameTimes::kCsvHeader) +
                "\n0.2500,16.500,2.000,3.250,0.500\n0.5000,16.500,2.000,3.250,0.500\n");
}

TEST(RendererProbe, OnlyOpenGlOnACpuRasteriserCounts) {
  struct Case {
    const char* name;
    const char* gl;
    bool cpu;
  };
  for (const Case& c : {Case{"opengl", "llvmpipe (LLVM 15.0.6, 256 bits)", true},
                        {"opengles2", "softpipe", true},
                        {"opengl", "Mesa Intel(R) UHD Graphics 620", false},
                        {"direct3d", "llvmpipe", false},
                        {"opengl", "", false}}) {
    EXPECT_EQ(!engine::CpuRasteriserIn(c.name, c.gl).empty(), c.cpu) << c.name << " " << c.gl;
  }
}

}  // namespace
