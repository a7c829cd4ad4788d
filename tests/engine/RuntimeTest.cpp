#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "EngineTest.h"
#include "engine/Behaviour.h"
#include "engine/RenderDevice.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"

namespace engine {
namespace {

struct StepCounter : Behaviour {
  int steps = 0;
  int updates = 0;
  void FixedUpdate(float step) override {
    EXPECT_FLOAT_EQ(step, Runtime::kFixedStep);
    ++steps;
  }
  void Update(float) override { ++updates; }
};

using RuntimeTest = EngineTest;

TEST(RuntimeFixedStep, AdvanceRunsOneStepPerFiftiethOfGameTime) {
  struct Case {
    double seconds;
    float frameDt;
    float timeScale;
    uint64_t steps;
    uint64_t frames;
  };
  // Steps follow scaled time and frames follow unscaled time: 1 s in frames of 1/60 s at scale 0.5
  // gives 60 frames but 0.5 s of game time, and 0.5 / 0.02 = 25 steps. At scale 0 the frames still
  // run but no step does.
  const std::vector<Case> cases = {
      {1.0, 1.0f / 60.0f, 1.0f, 50, 60}, {1.0, 1.0f / 30.0f, 1.0f, 50, 30},
      {1.0, 0.02f, 1.0f, 50, 50},        {1.0, 0.05f, 1.0f, 50, 20},
      {0.5, 0.1f, 1.0f, 25, 5},          {1.0, 0.15f, 1.0f, 50, 7},  // last frame 0.1 s
      {1.0, 1.0f / 60.0f, 0.5f, 25, 60}, {2.0, 1.0f / 60.0f, 0.0f, 0, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.seconds << " s in frames of " << c.frameDt << " at scale " << c.timeScale);
    Runtime rt;
    StepCounter* counter = rt.StartScene().CreateObject("c").AddComponent<StepCounter>();
    rt.SetTimeScale(c.timeScale);
    rt.Advance(c.seconds, c.frameDt);
    EXPECT_EQ(rt.FixedStepCount(), c.steps);
    EXPECT_EQ(static_cast<uint64_t>(counter->steps), c.steps);
    EXPECT_EQ(rt.FrameCount(), c.frames);
    EXPECT_NEAR(rt.UnscaledTime(), c.seconds, 1e-5);
    EXPECT_NEAR(rt.Time(), c.seconds * c.timeScale, 1e-5);
  }
}

TEST_F(RuntimeTest, StallCatchesUpAtMostTheBoundAndDropsTheRest) {
  struct Case {
    int maxSteps;
    float stall;
    int stepsInStall;
    double dropped;
  };
  // With steps of 0.02 s, the 1 s stall runs 10 steps (0.2 s) and drops 0.8 s; with a bound of 3,
  // the 0.5 s stall runs 0.06 s and drops 0.44 s. The 0.19 s stall runs 9 steps and has 0.01 s
  // left over, which is too short for a step but not dropped.
  const std::vector<Case> cases = {
      {Runtime::kMaxStepsPerFrame, 1.0f, 10, 0.8},
      {Runtime::kMaxStepsPerFrame, 0.19f, 9, 0.0},  // below the bound: nothing dropped
      {3, 0.5f, 3, 0.44},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stall);
    // This local hides the fixture's rt, so the step count and the dropped time start at zero for
    // each row.
    Runtime rt;
    rt.SetMaxStepsPerFrame(c.maxSteps);
    rt.Frame(c.stall);
    EXPECT_EQ(rt.FixedStepCount(), static_cast<uint64_t>(c.stepsInStall));
    EXPECT_NEAR(rt.DroppedTime(), c.dropped, 1e-5);
    // Afterwards the loop is back to one step per 0.02 s, not spiralling.
    rt.Advance(0.2, 0.02f);
    EXPECT_EQ(rt.FixedStepCount(), static_cast<uint64_t>(c.stepsInStall + 10));
  }
}

TEST_F(RuntimeTest, ResetClockForgetsTheFixedStepRemainder) {
  for (bool reset : {false, true}) {
    Runtime rt;
    rt.Frame(0.015f);
    if (reset) rt.ResetClock();
    rt.Frame(0.015f);
    // Without the reset, 0.015 + 0.015 = 0.03 s holds one step of 0.02 s; with it, neither frame
    // is long enough by itself.
    EXPECT_EQ(rt.FixedStepCount(), reset ? 0u : 1u);
  }
}

// A tween started just before a stall (the music's fade-in, begun in a frame that then took
// long) moves on by at most a third of a second, not by the whole stall.
TEST_F(RuntimeTest, ATickAfterAStallCountsAtMostAThirdOfASecond) {
  Runtime rt;
  float level = 0.0f;
  rt.GetTweens().Float(0.0f, 1.0f, 3.0f, [&](float v) { level = v; }).SetUnscaled();
  // Gives the second Tick a moment to measure from, so that the sleep falls into its delta.
  rt.Tick();
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  rt.Tick();
  EXPECT_FLOAT_EQ(rt.UnscaledDeltaTime(), Runtime::kMaxTick);
  EXPECT_NEAR(level, 1.0f / 9.0f, 0.02f) << "a ninth of the three-second fade";
  rt.Tick();
  EXPECT_LT(rt.UnscaledDeltaTime(), 0.2f) << "the next frame is measured as usual";
}

// Shared by the behaviour, the renderer and the hooks below, so it has to be cleared before a
// frame is checked.
std::vector<std::string> gOrder;

struct PhaseLogger : Behaviour {
  void FixedUpdate(float) override { gOrder.push_back("FixedUpdate"); }
  void Update(float) override {
    gOrder.push_back("Update");
    // FrameCount already reads 1 during the first frame. The timer and the tween have no delay and
    // still run within this frame, after Update and before LateUpdate.
    if (GetRuntime().FrameCount() == 1) {
      Invoke([] { gOrder.push_back("timer"); }, 0.0f);
      GetRuntime().GetTweens().Delay(0.0f).OnComplete([] { gOrder.push_back("tween"); });
    }
  }
  void LateUpdate(float) override {
    gOrder.push_back("LateUpdate");
    // Comes after the log line above, so OnDestroy follows LateUpdate in the list; the object is
    // gone by the second frame.
    if (GetRuntime().FrameCount() == 1) Destroy();
  }
  void OnDestroy() override { gOrder.push_back("OnDestroy"); }
};

struct LoggingRenderer : RenderDevice {
  void Render(Runtime&) override { gOrder.push_back("render"); }
};

TEST_F(RuntimeTest, OneFrameRunsItsPhasesInOrder) {
  gOrder.clear();
  rt.SetRenderDevice(std::make_unique<LoggingRenderer>());
  rt.AddHook(FramePhase::FrameStart, [] { gOrder.push_back("frame start"); });
  rt.AddHook(FramePhase::AfterFixedStep, [] { gOrder.push_back("after step"); });
  const int hook = rt.AddHook(FramePhase::BeforeRender, [] { gOrder.push_back("before render"); });
  rt.StartScene().CreateObject("o").AddComponent<PhaseLogger>();
  rt.Frame(0.02f);
  const std::vector<std::string> expected = {
      "frame start", "FixedUpdate", "after step", "Update",        "timer",
      "tween",       "LateUpdate",  "OnDestroy",  "before render", "render"};
  EXPECT_EQ(gOrder, expected);
  rt.RemoveHook(hook);
  gOrder.clear();
  // A frame of 0.001 s is too short for a fixed step, so the after-step hook stays silent. With
  // the behaviour destroyed and the before-render hook removed, two entries remain.
  rt.Frame(0.001f);
  EXPECT_EQ(gOrder, (std::vector<std::string>{"frame start", "render"}));
}

}  // namespace
}  // namespace engine
