/*
 * Fires pooled projectiles and follows them to each of their ends: an obstacle, a target with the
 * wanted tag, or the end of their life. Shoot takes one from the pool and launches it from the
 * shooter, then the tests advance the runtime and read the shot's flight flag and position and the
 * targets' HP. The shot makes its own hit roll on contact, so random draws are scripted before it
 * is fired.
 */
#include <gtest/gtest.h>

#include "CreatureFixture.h"
#include "creatures/FeiXingWu.h"
#include "engine/physics/Collider2D.h"
#include "engine/Object.h"
#include "engine/physics/Physics2D.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "pool/PoolManager.h"

namespace {

class FeiXingWuTest : public CreatureTest {
 protected:
  FeiXingWu& Shoot(ShengWuClass& shooter, engine::Vec2 direction, const std::string& tag) {
    engine::Object* o = PoolManager::Instance().Spawn(FeiXingWu::kPool, FeiXingWu::kPool, scene);
    o->SetPosition(shooter.GetObject().Position());
    o->SetActive(true);
    FeiXingWu* shot = o->GetComponent<FeiXingWu>();
    // Equal damage bounds of 5 make the damage independent of the draw. The null sprite selects
    // the default picture, and the last null means no elements.
    shot->SetSprite(nullptr, &shooter, direction, tag, 5, 5, nullptr);
    return *shot;
  }
};

TEST_F(FeiXingWuTest, AnObstacleStopsItWithoutDamage) {
  TestCreature& shooter = MakeCreature("GuaiWu", {0, 0});
  TestCreature& target = MakeCreature("Player", {80, 0});
  engine::Object& wall = scene.CreateObject("Wall");
  wall.SetTag("ZuDang");
  wall.SetPosition({50, 0});
  // The box spans x from 45 to 55, between the shooter and the target at 80, so the shot meets it
  // first.
  wall.AddComponent<engine::BoxCollider2D>(engine::Vec2{}, engine::Vec2{10, 100})->SetStatic(true);
  rt.Frame(0.02f);
  FeiXingWu& shot = Shoot(shooter, {1, 0}, "Player");
  EXPECT_FLOAT_EQ(shot.Sprite->GetObject().LocalRotation(), -90.0f);  // pointing right
  EXPECT_EQ(shot.Sprite->Path(), "TouZhiWu/Ci_00");
  // One second is about 100 units of flight, enough to reach the target if the wall did not stop
  // the shot.
  rt.Advance(1.0, 0.02f);
  EXPECT_EQ(target.HP(), 100);
  EXPECT_FALSE(shot.IsFly());
  EXPECT_FALSE(shot.GetObject().ActiveSelf());
  EXPECT_LT(shot.GetObject().Position().x, 50.0f);
  // Exactly one entry shows that the shot went back to the pool once and not twice.
  EXPECT_EQ(PoolManager::Instance().GetPool(FeiXingWu::kPool)->stack.size(), 1u);
}

TEST_F(FeiXingWuTest, ItFliesPastOtherTagsAndHitsOneTargetWithItsOwnRoll) {
  TestCreature& shooter = MakeCreature("Player", {0, 0});
  // Stands in the line of fire with the shooter's own tag, so the shot must pass it without
  // stopping or using up the scripted roll.
  TestCreature& friendBody = MakeCreature("Player", {30, 0});
  TestCreature& first = MakeCreature("GuaiWu", {70, 0});
  TestCreature& second = MakeCreature("GuaiWu", {90, 0});
  rt.Frame(0.02f);
  engine::Random::Shared().ScriptInts({50});      // 50 ≤ p = 50: a hit
  engine::Random::Shared().ScriptFloats({0.3f});  // damage 5 either way
  FeiXingWu& shot = Shoot(shooter, {1, 0}, "GuaiWu");
  rt.Advance(1.0, 0.02f);
  EXPECT_EQ(friendBody.HP(), 100);
  EXPECT_EQ(first.HP(), 95);
  EXPECT_EQ(second.HP(), 100);  // one target only
  EXPECT_FALSE(shot.IsFly());
}

TEST_F(FeiXingWuTest, WithNothingInTheWayItEndsAfterItsLife) {
  TestCreature& shooter = MakeCreature("Player", {0, 0});
  rt.Frame(0.02f);
  FeiXingWu& shot = Shoot(shooter, {0, 1}, "GuaiWu");
  // The picture points up when unrotated, so upward flight needs no turn and flight to the right
  // needs -90 degrees.
  EXPECT_FLOAT_EQ(shot.Sprite->GetObject().LocalRotation(), 0.0f);
  rt.Advance(0.5, 0.02f);
  EXPECT_TRUE(shot.IsFly());
  // 0.5 s at 100 units per second is 50. The tolerance is a little more than the 2 units covered
  // in one 0.02 s step.
  EXPECT_NEAR(shot.GetObject().Position().y, 50.0f, 2.5f);
  // This brings the total to 1.1 s. A shot still flying would be near 110, so stopping near 100
  // shows that its life ended after about one second.
  rt.Advance(0.6, 0.02f);
  EXPECT_FALSE(shot.IsFly());
  EXPECT_NEAR(shot.GetObject().Position().y, 100.0f, 2.5f);  // 100 units with the defaults
}

}  // namespace
