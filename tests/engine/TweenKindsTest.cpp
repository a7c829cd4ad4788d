/*
 * Checks the shake, jump, yaw and fade tweens by running frames of chosen length and comparing the
 * object's state with the expected point on the way. The values at the end are compared exactly,
 * so a tween has to set its target and not merely come close to it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineTest.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "engine/Tweens.h"

namespace engine {
namespace {

using TweenKindsTest = EngineTest;

TEST_F(TweenKindsTest, ShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
  Object& o = scene.CreateObject("Sprite");
  o.SetLocalPosition({5, 5});
  // Queued before the shake starts: if the shake drew from the shared source, it would use up the
  // 42 that the last line expects.
  Random::Shared().ScriptInts({42});
  rt.GetTweens().ShakeLocal(o, 0.1f, {4, 0}, 10, 90, true);
  float widest = 0.0f;
  for (int i = 0; i < 5; ++i) {
    rt.Frame(0.02f);
    const Vec2 d = o.LocalPosition() - Vec2{5, 5};
    widest = std::max(widest, std::fabs(d.x));
    EXPECT_LE(std::fabs(d.x), 4.0f + 1e-4f);
    EXPECT_NEAR(d.y, 0.0f, 1e-4f);  // no strength on y
  }
  // The five frames add up to about 0.1 s, the whole duration; this one makes sure that rounding
  // leaves nothing of the shake.
  rt.Frame(0.05f);
  EXPECT_GT(widest, 0.0f);
  EXPECT_EQ(o.LocalPosition(), Vec2(5, 5));
  // The shake draws from its own source: the game's scripted draws are untouched.
  EXPECT_EQ(Random::Shared().Range(0, 100), 42);
}

TEST_F(TweenKindsTest, JumpRisesByItsHeightAndLandsOnTheTarget) {
  Object& o = scene.CreateObject("Drop");
  bool landed = false;
  rt.GetTweens().Jump(o, {30, -30}, 20, 1, 0.5f).OnComplete([&] { landed = true; });
  rt.Frame(0.25f);  // half way: the top of the arc
  EXPECT_NEAR(o.Position().x, 15.0f, 1e-3f);
  // Half of the straight way down is -15, and the arc adds its full height of 20 there, which
  // gives 5.
  EXPECT_NEAR(o.Position().y, -15.0f + 20.0f, 1e-3f);
  rt.Frame(0.25f);
  EXPECT_TRUE(landed);
  EXPECT_EQ(o.Position(), Vec2(30, -30));
}

TEST_F(TweenKindsTest, YawAndFadeReachTheirTargets) {
  Object& o = scene.CreateObject("Sprite");
  Sprite* s = o.AddComponent<Sprite>();
  s->SetColor({1, 1, 1, 0});
  rt.GetTweens().RotateYaw(*s, 180, 0.1f);
  rt.GetTweens().Fade(*s, 1.0f, 0.5f);
  // 0.05 s is half of the turn, so 90 of 180 degrees, but a tenth of the fade, so alpha 0.1.
  rt.Frame(0.05f);
  EXPECT_NEAR(s->Yaw(), 90.0f, 1e-3f);
  EXPECT_NEAR(s->GetColor().a, 0.1f, 1e-3f);
  rt.Frame(0.5f);
  EXPECT_EQ(s->Yaw(), 180.0f);
  EXPECT_EQ(s->GetColor(), Color(1, 1, 1, 1));
}

}  // namespace
}  // namespace engine
