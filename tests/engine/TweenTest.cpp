/*
 * Checks the easing curves and the life of a tween: delay, progress, completion, kill and the loss
 * of its target. Tweens are created through the runtime's Tweens object and move on when frames
 * run, so the tests advance time and then compare positions, callbacks and the count of live
 * tweens. A tween appended to a sequence is played by that sequence and no longer counts by
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Tweens.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
 protected:
  // Both members are initialised from rt and scene, which exist by then because the base fixture
  // is constructed first.
  Tweens& tweens = rt.GetTweens();
  Object& obj = scene.CreateObject("obj");
};

TEST(Ease, CurvesStartAtZeroEndAtOneAndBendTheRightWay) {
  struct Case {
    Ease ease;
    float atQuarter;
  };
  // At t = 0.25, InQuad gives 0.25 squared = 0.0625 and OutQuad gives 1 - 0.75 squared = 0.4375.
  // InOutQuad gives 2 x 0.0625 = 0.125, and its second half mirrors the first, so 0.75 gives 1 -
  // 0.125 = 0.875.
  const std::vector<Case> cases = {
      {Ease::Linear, 0.25f},       {Ease::InQuad, 0.0625f},    {Ease::OutQuad, 0.4375f},
      {Ease::InOutQuad, 0.125f},   {Ease::InCubic, 0.015625f}, {Ease::OutCubic, 0.578125f},
      {Ease::InOutCubic, 0.0625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_FLOAT_EQ(ApplyEase(c.ease, 0.0f), 0.0f);
    EXPECT_FLOAT_EQ(ApplyEase(c.ease, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(ApplyEase(c.ease, 0.25f), c.atQuarter);
  }
  EXPECT_FLOAT_EQ(ApplyEase(Ease::InOutQuad, 0.75f), 0.875f);
  EXPECT_GT(ApplyEase(Ease::OutBack, 0.8f), 1.0f);  // overshoots before settling
}

TEST_F(TweenTest, MovesReachTheTargetOnTimeAndCallBackOnce) {
  Object& child = rt.StartScene().CreateObject("child", &obj);
  obj.SetLocalPosition({100, 0});
  int done = 0;
  float volume = 0.0f;
  Color tint = Color::White();
  // Move works in world space: with the parent at (100, 0), the target (110, 20) is (10, 20) in
  // the child's local space.
  tweens.Move(child, {110, 20}, 0.5f).OnComplete([&] { ++done; });
  tweens.MoveLocal(obj, {0, 50}, 1.0f).SetEase(Ease::InOutQuad).SetDelay(0.5f);
  tweens.Float(0.0f, 1.0f, 1.0f, [&](float v) { volume = v; });
  tweens.ColorTo(Color::White(), Color::Clear(), 1.0f, [&](Color c) { tint = c; });

  rt.Advance(0.25, 0.01f);
  // The tolerance is slightly more than one frame of 0.01 s, which is the progress that rounding
  // in the frame count can add or take away.
  EXPECT_NEAR(volume, 0.25f, 0.011f);
  EXPECT_NEAR(tint.a, 0.75f, 0.011f);
  EXPECT_EQ(obj.LocalPosition(), Vec2(100, 0));  // still in its delay
  EXPECT_EQ(done, 0);
  rt.Advance(0.3, 0.01f);
  EXPECT_EQ(done, 1);
  // Brings the total to 1.55 s, just past the longest tween with its 0.5 s delay and 1 s move.
  rt.Advance(1.0, 0.01f);
  // The world move ended at its target; the parent moved afterwards and took it along.
  EXPECT_EQ(child.LocalPosition(), Vec2(10, 20));
  EXPECT_EQ(obj.LocalPosition(), Vec2(0, 50));
  EXPECT_FLOAT_EQ(volume, 1.0f);
  EXPECT_EQ(tint, Color::Clear());
  EXPECT_EQ(done, 1);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, DestroyedTargetKillsItsTweensWithoutCallbacks) {
  Ref<Object> ref(obj);
  std::vector<std::string> calls;
  tweens.Move(obj, {5, 5}, 1.0f).OnComplete([&] { calls.push_back("move"); });
  // Float works on a plain number and has no object of its own, so SetTarget ties it to obj; the
  // assertion fails if it is called after obj has died.
  tweens.Float(0, 1, 1.0f, [&](float) { ASSERT_TRUE(ref.IsAlive()); })
      .SetTarget(ref)
      .OnComplete([&] { calls.push_back("float"); });
  TweenHandle seq = tweens.Sequence();
  // At 0.3 s the interval is over and the scale is running, so destroying obj hits a part in play,
  // and that ends the whole sequence before its callback.
  seq.AppendInterval(0.2f).Append(tweens.Scale(obj, {2, 2}, 0.5f)).AppendCallback([&] {
    calls.push_back("sequence");
  });
  // Has no target and ends at 0.8 s, after obj is gone, which shows that other tweens keep
  // running.
  TweenHandle free = tweens.Delay(0.8f).OnComplete([&] { calls.push_back("unrelated"); });

  rt.Advance(0.3, 0.01f);
  obj.Destroy();
  rt.Advance(1.0, 0.01f);
  EXPECT_FALSE(ref.IsAlive());
  EXPECT_EQ(calls, (std::vector<std::string>{"unrelated"}));
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, SequencePlaysPartsInOrderAndKillCanCompleteIt) {
  std::vector<std::string> calls;
  TweenHandle seq = tweens.Sequence();
  seq.Append(tweens.MoveLocal(obj, {10, 0}, 0.2f).OnComplete([&] { calls.push_back("a"); }))
      .AppendCallback([&] { calls.push_back("b"); })
      .AppendInterval(0.3f)
      .Append(tweens.MoveLocal(obj, {10, 10}, 0.2f))
      .OnComplete([&] { calls.push_back("end"); });
  EXPECT_EQ(tweens.Count(), 1u);  // parts no longer run on their own
  // The first move ends at 0.2 s and the callback follows at once; the sequence is now 0.05 s into
  // its interval.
  rt.Advance(0.25, 0.01f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(obj.LocalPosition(), Vec2(10, 0));
  // At 0.6 s the second move, which starts at 0.2 + 0.3 = 0.5 s, is half done, so y is near 5.
  rt.Advance(0.35, 0.01f);
  EXPECT_NEAR(obj.LocalPosition().y, 5.0f, 0.6f);
  rt.Advance(0.2, 0.01f);
  EXPECT_EQ(obj.LocalPosition(), Vec2(10, 10));
  EXPECT_EQ(calls.back(), "end");

  calls.clear();
  TweenHandle killed =
      tweens.MoveLocal(obj, {0, 0}, 1.0f).OnComplete([&] { calls.push_back("k"); });
  TweenHandle completed =
      tweens.MoveLocal(obj, {3, 3}, 1.0f).OnComplete([&] { calls.push_back("c"); });
  killed.Kill();
  // Completing jumps to the target and calls back, while the plain Kill above leaves the object
  // where it is and stays silent.
  completed.Kill(/*complete=*/true);
  EXPECT_EQ(calls, (std::vector<std::string>{"c"}));
  EXPECT_EQ(obj.LocalPosition(), Vec2(3, 3));
  EXPECT_EQ(tweens.KillTarget(&obj), 0);
  tweens.Rotate(obj, 90.0f, 1.0f);
  EXPECT_EQ(tweens.KillTarget(&obj), 1);
}

}  // namespace
}  // namespace engine
