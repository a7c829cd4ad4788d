#include <gtest/gtest.h>

#include "CreatureFixture.h"
#include "creatures/BuffController.h"
#include "creatures/BuffIcon.h"
#include "engine/Sprite.h"

namespace {

using BuffTest = CreatureTest;

bool Tinted(TestCreature& c, engine::Color colour) {
  const engine::Sprite* s = c.Sprite.Get();
  return s->GetMaterialFloat("_BeAttack") == 1.0f && s->GetMaterialColor("_Color") == colour;
}

// Frames of 1/hz s for about `seconds` of game time.
void Frames(engine::Runtime& rt, int n, float hz = 60.0f) {
  for (int i = 0; i < n; ++i) rt.Frame(1.0f / hz);
}
void Seconds(engine::Runtime& rt, float seconds, float hz = 60.0f) {
  Frames(rt, static_cast<int>(seconds * hz + 0.5f), hz);
}

TEST_F(BuffTest, PoisonTicksOnePointEveryHalfSecondOfStepsThenEnds) {
  TestCreature& c = MakeCreature("GuaiWu", {0, 0});
  Frames(rt, 1);
  c.AddBuff({BuffEnum::ZhongDu, 10, DamageEnum::Poison, 5.0f});
  EXPECT_TRUE(Tinted(c, {0, 1, 0, 1}));
  EXPECT_FLOAT_EQ(c.Buffs()->GetBuff(BuffEnum::ZhongDu)->JianGeTime(), 0.5f);
  Seconds(rt, 0.45f);
  EXPECT_EQ(c.HP(), 100);
  Seconds(rt, 0.1f);
  EXPECT_EQ(c.HP(), 99);  // the first point after half a second
  Seconds(rt, 4.6f);
  EXPECT_EQ(c.HP(), 90);
  EXPECT_EQ(c.Buffs()->Count(), 0u);
  EXPECT_FALSE(c.IsZhongDuNow());
  EXPECT_EQ(c.Sprite->GetMaterialFloat("_BeAttack"), 0.0f);
  ASSERT_FALSE(record.texts.empty());
  EXPECT_EQ(record.texts.back().text, "1");
  EXPECT_EQ(record.texts.back().colour, engine::Color(0, 1, 0.2f, 1));
}

TEST_F(BuffTest, StackingAddsDamageKeepsTheLongerTimeAndRestartsTheTicks) {
  TestCreature& c = MakeCreature("GuaiWu", {0, 0});
  Frames(rt, 1);
  c.AddBuff({BuffEnum::ZhongDu, 4, DamageEnum::Poison, 2.0f});
  c.AddBuff({BuffEnum::ZhongDu, 6, DamageEnum::Poison, 8.0f});
  BuffIcon* icon = c.Buffs()->GetBuff(BuffEnum::ZhongDu);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(c.Buffs()->Count(), 1u);
  EXPECT_EQ(icon->Record().Damage, 10);
  EXPECT_FLOAT_EQ(icon->Record().ChiXuTimeMax, 8.0f);
  EXPECT_FLOAT_EQ(icon->JianGeTime(), 0.8f);
  EXPECT_FLOAT_EQ(icon->TimeMax(), 2.0f);  // the fill keeps its first reference
  Seconds(rt, 0.75f);
  EXPECT_EQ(c.HP(), 100);
  Seconds(rt, 0.1f);
  EXPECT_EQ(c.HP(), 99);  // the first point after 0.8 s
  Seconds(rt, 7.3f);
  // Ended after 8 s; the float timer can put the tenth point just past the end.
  EXPECT_EQ(c.Buffs()->Count(), 0u);
  EXPECT_GE(100 - c.HP(), 9);
  EXPECT_LE(100 - c.HP(), 10);
}

TEST_F(BuffTest, PoisonEndingLeavesTheFrozenTintAndDeathEndsTheIcon) {
  TestCreature& c = MakeCreature("GuaiWu", {0, 0}, {.hpMax = 3});
  Frames(rt, 1);
  c.AddBuff({BuffEnum::BingDong, 0, DamageEnum::Cold, 10.0f});
  EXPECT_TRUE(Tinted(c, {0, 0, 1, 1}));
  EXPECT_FLOAT_EQ(c.Speed(), 0.5f);
  EXPECT_FLOAT_EQ(c.HitSpeed(), 1.2f);
  c.AddBuff({BuffEnum::ZhongDu, 0, DamageEnum::Poison, 1.0f});  // resisted to 0: tint only
  EXPECT_TRUE(Tinted(c, {0, 1, 0, 1}));                         // green wins over blue
  Seconds(rt, 1.1f);
  EXPECT_EQ(c.HP(), 3);
  EXPECT_EQ(c.Buffs()->GetBuff(BuffEnum::ZhongDu), nullptr);
  EXPECT_TRUE(Tinted(c, {0, 0, 1, 1}));  // back to blue while still frozen

  c.RemoveHP(nullptr, DamageEnum::Damage, 5);
  ASSERT_TRUE(c.IsDead());
  Frames(rt, 1);
  EXPECT_EQ(c.Buffs()->Count(), 0u);
  EXPECT_FALSE(c.IsBingDongNow());
}

// A freeze of 2 s lasts 2 s of game time at any frame rate, and stands still while the game's
// time is stopped.
TEST_F(BuffTest, AFreezeLastsItsSecondsAtEveryFrameRate) {
  for (float hz : {30.0f, 60.0f, 144.0f}) {
    SCOPED_TRACE(hz);
    TestCreature& c = MakeCreature("GuaiWu", {0, 0});
    Frames(rt, 1, hz);
    c.AddBuff({BuffEnum::BingDong, 0, DamageEnum::Cold, 2.0f});
    Seconds(rt, 1.9f, hz);
    EXPECT_TRUE(c.IsBingDongNow());
    Seconds(rt, 0.2f, hz);
    EXPECT_FALSE(c.IsBingDongNow());
  }
  TestCreature& c = MakeCreature("GuaiWu", {0, 0});
  Frames(rt, 1);
  c.AddBuff({BuffEnum::BingDong, 0, DamageEnum::Cold, 0.5f});
  rt.SetTimeScale(0.0f);
  Seconds(rt, 2.0f);
  EXPECT_TRUE(c.IsBingDongNow());
  rt.SetTimeScale(1.0f);
  Seconds(rt, 0.6f);
  EXPECT_FALSE(c.IsBingDongNow());
}

}  // namespace
