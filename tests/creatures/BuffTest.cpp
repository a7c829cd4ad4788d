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

// Frames of 1/60 s; each takes one physics step (0.02 s) off a buff.
void Frames(engine::Runtime& rt, int n) {
  for (int i = 0; i < n; ++i) rt.Frame(1.0f / 60.0f);
}

TEST_F(BuffTest, PoisonTicksOnePointEveryHalfSecondOfStepsThenEnds) {
  TestCreature& c = MakeCreature("GuaiWu", {0, 0});
  Frames(rt, 1);
  c.AddBuff({BuffEnum::ZhongDu, 10, DamageEnum::Poison, 5.0f});
  EXPECT_TRUE(Tinted(c, {0, 1, 0, 1}));
  EXPECT_FLOAT_EQ(c.Buffs()->GetBuff(BuffEnum::ZhongDu)->JianGeTime(), 0.5f);
  Frames(rt, 24);
  EXPECT_EQ(c.HP(), 100);
  Frames(rt, 2);
  EXPECT_EQ(c.HP(), 99);  // 25 steps of 0.02 s
  Frames(rt, 250);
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
  Frames(rt, 39);
  EXPECT_EQ(c.HP(), 100);
  Frames(rt, 3);
  EXPECT_EQ(c.HP(), 99);  // the first point after 0.8 s of steps
  Frames(rt, 360);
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
  Frames(rt, 60);
  EXPECT_EQ(c.HP(), 3);
  EXPECT_EQ(c.Buffs()->GetBuff(BuffEnum::ZhongDu), nullptr);
  EXPECT_TRUE(Tinted(c, {0, 0, 1, 1}));  // back to blue while still frozen

  c.RemoveHP(nullptr, DamageEnum::Damage, 5);
  ASSERT_TRUE(c.IsDead());
  Frames(rt, 1);
  EXPECT_EQ(c.Buffs()->Count(), 0u);
  EXPECT_FALSE(c.IsBingDongNow());
}

}  // namespace
