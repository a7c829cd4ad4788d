/*
 * Exercises combat on creatures built by the CreatureTest fixture: hit chance, random ranges,
 * melee rolls, blocking, resistances, element buffs, death and the floating numbers. Tests that
 * depend on chance script the shared random source just before the call that draws from it.
 * Results are read back from the creature's HP, its list of entered states and the fixture's
 * record of texts and bar values. Each creature test runs a frame between building its creatures
 * and the first blow. ShouShang is called directly where the hit roll would only get in the way,
 * and RemoveHP where blocking and resistance would too.
 */
#include <gtest/gtest.h>

#include "CreatureFixture.h"
#include "creatures/BuffController.h"
#include "creatures/BuffIcon.h"
#include "creatures/TX_TextPool.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Sprite.h"
#include "pool/PoolManager.h"

namespace {

using CombatTest = CreatureTest;

// The expected values fit rating / (rating + defense) × 2 × level / (level + targetLevel) × 100,
// cut to a whole number and held within 5 to 95. For the third row that is 1000/1010 × 100/51 ×
// 100, about 194, so the upper clamp decides.
TEST(HitChanceTest, FormulaTruncatesAndClamps) {
  struct Case {
    int32_t rating, level, defense, targetLevel, p;
  } cases[] = {
      {100, 1, 100, 1, 50},   // 0.5 × 1 × 100
      {0, 1, 100, 1, 5},      // 0 clamps up to 5
      {1000, 50, 10, 1, 95},  // far above clamps down to 95
      {100, 2, 50, 1, 88},    // 0.6667 × 1.3333 × 100 = 88.9
      {0, 1, 0, 1, 5},        // 0 / 0 counts as nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShengWuClass::HitChance(c.rating, c.level, c.defense, c.targetLevel), c.p)
        << c.rating << " vs " << c.defense;
  }
}

// The results fit min + draw × (max - min), truncated: a draw of 0.99 on 1 to 10 gives 9.91 and so
// 9. On that range the maximum needs a draw of at least 1.
TEST(RandomLongTest, EndsAndTruncation) {
  struct Case {
    float draw;
    int64_t min, max, result;
  } cases[] = {{0.7f, 3, 3, 3},  {1.0f, 1, 10, 10}, {1.05f, 1, 10, 10},
               {0.0f, 1, 10, 1}, {0.5f, 1, 10, 5},  {0.99f, 1, 10, 9}};
  for (const Case& c : cases) {
    engine::Random::Shared().ScriptFloats({c.draw});
    EXPECT_EQ(ShengWuClass::RandomLong(c.min, c.max), c.result) << c.draw;
  }
}

TEST_F(CombatTest, MeleeRollOf50HitsAnd51Misses) {
  TestCreature& attacker = MakeCreature("Player", {0, 0});
  TestCreature& target = MakeCreature("GuaiWu", {20, 0});
  rt.Frame(0.02f);
  // Attack only stores the target; the rolls and the damage happen in Hit_Melee.
  attacker.Attack(&target);

  // Both creatures have the default level 1 and 100 against 100, so the chance is 50. A roll hits
  // when it is not above the chance, which makes 50 and 51 the two sides of the edge.
  engine::Random::Shared().ScriptInts({51});
  EXPECT_EQ(attacker.Hit_Melee(), nullptr);
  EXPECT_EQ(target.HP(), 100);
  EXPECT_TRUE(record.texts.empty());  // a miss shows nothing

  engine::Random::Shared().ScriptInts({50});
  engine::Random::Shared().ScriptFloats({0.0f});  // damage roll: the minimum, 1
  EXPECT_EQ(attacker.Hit_Melee(), &target);
  EXPECT_EQ(target.HP(), 99);
  ASSERT_EQ(record.texts.size(), 1u);
  EXPECT_EQ(record.texts[0].text, "1");
  EXPECT_FALSE(record.texts[0].isL);  // the attacker is to the left
  // The stagger is the only entry, so neither the first frame nor the miss put the target into a
  // recorded state.
  EXPECT_EQ(target.states, (std::vector<PlayerState>{PlayerState::jiangChi_Hit}));
  EXPECT_NE(PoolManager::Instance().GetPool("TX_Hit"), nullptr);  // no element list: TX_Hit
  // A white flash and a shake, then back to no tint at rest.
  EXPECT_EQ(target.Sprite->GetMaterialFloat("_BeAttack"), 1.0f);
  EXPECT_EQ(target.Sprite->GetMaterialColor("_Color"), engine::Color(1, 1, 1, 1));
  rt.Advance(0.25, 0.02f);
  EXPECT_EQ(target.Sprite->GetMaterialFloat("_BeAttack"), 0.0f);
  EXPECT_EQ(target.Sprite->GetObject().LocalPosition(), engine::Vec2(0, 0));

  attacker.Attack(nullptr);
  EXPECT_EQ(attacker.Hit_Melee(), nullptr);  // no target, no roll
}

TEST_F(CombatTest, BlockAndDamageReduction) {
  TestCreature& attacker = MakeCreature("Player", {0, 0});
  TestCreature& never = MakeCreature("GuaiWu", {20, 0}, {.block = 0});
  TestCreature& always = MakeCreature("GuaiWu", {20, 0}, {.block = 100});
  TestCreature& half = MakeCreature("GuaiWu", {20, 0}, {.damageRes = 50});
  TestCreature& full = MakeCreature("GuaiWu", {20, 0}, {.damageRes = 100});
  rt.Frame(0.02f);

  // The result tells whether the blow got through: a block or full resistance gives false.
  EXPECT_TRUE(never.ShouShang(&attacker, 5, AttackRangeEnum::Melee, nullptr));  // no roll drawn
  EXPECT_EQ(never.HP(), 95);

  engine::Random::Shared().ScriptInts({100});  // the highest roll still blocks at 100
  EXPECT_FALSE(always.ShouShang(&attacker, 5, AttackRangeEnum::Melee, nullptr));
  EXPECT_EQ(always.HP(), 100);
  EXPECT_TRUE(always.IsJiangChiBlock());
  EXPECT_EQ(always.states, (std::vector<PlayerState>{PlayerState::jiangChi_Block}));
  EXPECT_EQ(record.texts.back().text, "Block");

  EXPECT_TRUE(half.ShouShang(&attacker, 7, AttackRangeEnum::Melee, nullptr));
  EXPECT_EQ(half.HP(), 97);  // truncate(0.5 × 7) = 3
  EXPECT_EQ(record.texts.back().text, "3");

  // This target has no fire resistance, so the 10 fire points would show up in its HP if elements
  // were still applied after the physical part was fully resisted.
  const std::vector<DamageClass> fire{{DamageEnum::Fire, 10, 0}};
  EXPECT_FALSE(full.ShouShang(&attacker, 7, AttackRangeEnum::Melee, &fire));
  EXPECT_EQ(full.HP(), 100);  // "Res", no stagger, no elements
  EXPECT_EQ(record.texts.back().text, "Res");
  EXPECT_TRUE(full.states.empty());
}

TEST_F(CombatTest, ElementsFollowTheResistanceTable) {
  TestCreature& attacker = MakeCreature("Player", {0, 0});
  TestCreature& poisoned = MakeCreature("GuaiWu", {20, 0}, {.poisonRes = 25});
  TestCreature& coldProof = MakeCreature("GuaiWu", {20, 0}, {.coldRes = 100});
  TestCreature& burnt = MakeCreature("GuaiWu", {20, 0}, {.fireRes = -50});
  rt.Frame(0.02f);

  const std::vector<DamageClass> poison{{DamageEnum::Poison, 10, 5.0f}};
  // Poison takes nothing at the moment of the blow. Its reduced amount goes into the buff's record
  // instead, so HP falls by the physical 2 alone.
  EXPECT_TRUE(poisoned.ShouShang(&attacker, 2, AttackRangeEnum::Melee, &poison));
  EXPECT_EQ(poisoned.HP(), 98);  // only the physical 2 now
  BuffIcon* icon = poisoned.Buffs()->GetBuff(BuffEnum::ZhongDu);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->Record().Damage, 7);  // truncate(0.75 × 10)
  EXPECT_TRUE(poisoned.IsZhongDuNow());
  EXPECT_NE(PoolManager::Instance().GetPool("TX_Poison"), nullptr);
  // A pool exists once something has used it, so this check and the last one hold only while every
  // blow in this test passes an element list, even an empty one. A null list would create TX_Hit.
  EXPECT_EQ(PoolManager::Instance().GetPool("TX_Hit"), nullptr);  // elements replace TX_Hit

  const std::vector<DamageClass> cold{{DamageEnum::Cold, 10, 3.0f}};
  record.texts.clear();
  coldProof.ShouShang(&attacker, 2, AttackRangeEnum::Melee, &cold);
  ASSERT_EQ(record.texts.size(), 2u);  // the number, then the element's "Res"
  EXPECT_EQ(record.texts[1].text, "Res");
  EXPECT_EQ(record.texts[1].colour, engine::Color(0, 0.6f, 1, 1));
  EXPECT_EQ(coldProof.Buffs()->GetBuff(BuffEnum::BingDong), nullptr);  // no slow
  EXPECT_FALSE(coldProof.IsBingDongNow());

  const std::vector<DamageClass> fire{{DamageEnum::Fire, 10, 0}};
  record.texts.clear();
  // Unlike poison, fire is taken off at once: 10 × 1.5 = 15 on top of the physical 2, leaving 83.
  burnt.ShouShang(&attacker, 2, AttackRangeEnum::Melee, &fire);
  EXPECT_EQ(burnt.HP(), 100 - 2 - 15);  // a negative resistance adds
  EXPECT_EQ(record.texts.back().colour, engine::Color(1, 0, 0, 1));

  const std::vector<DamageClass> none;
  TestCreature& plain = MakeCreature("GuaiWu", {20, 0});
  rt.Frame(0.02f);
  EXPECT_TRUE(plain.ShouShang(&attacker, 2, AttackRangeEnum::Melee, &none));
  EXPECT_EQ(PoolManager::Instance().GetPool("TX_Hit"), nullptr);  // empty list: no TX_Hit
}

TEST_F(CombatTest, DeathAtZeroAfterTheBarSawTheLoss) {
  TestCreature& attacker = MakeCreature("Player", {0, 0});
  TestCreature& victim = MakeCreature("GuaiWu", {20, 0}, {.hpMax = 5});
  rt.Frame(0.02f);
  // 5 - 9 = -4 reaches the bar before HP is raised to 0, so a bar must cope with a negative value.
  victim.RemoveHP(&attacker, DamageEnum::Damage, 9);
  EXPECT_EQ(record.bar, (std::vector<int64_t>{-4}));
  EXPECT_EQ(victim.HP(), 0);
  EXPECT_TRUE(victim.IsDead());
  // Removing HP from a dead creature stops before the bar is told, so the record keeps its single
  // entry.
  victim.RemoveHP(&attacker, DamageEnum::Damage, 3);
  EXPECT_EQ(record.bar.size(), 1u);
  record.texts.clear();
  // The result is still true for a dead target, so true alone does not prove that damage was done.
  EXPECT_TRUE(victim.ShouShang(&attacker, 5, AttackRangeEnum::Melee, nullptr));
  EXPECT_TRUE(record.texts.empty());  // a hit on the dead applies nothing and shows nothing
}

// Numbers the character takes look apart from the ones it deals: their own look, a minus,
// and physical damage in a warm red instead of white; elements keep their colours.
TEST_F(CombatTest, DamageTheCharacterTakesIsDrawnApart) {
  TestCreature& character = MakeCreature("Player", {0, 0}, {.hpMax = 100});
  TestCreature& monster = MakeCreature("GuaiWu", {20, 0}, {.hpMax = 100});
  rt.Frame(0.02f);
  // The creatures differ only in tag and place, so the look, the minus and the colour do not come
  // from their stats. Physical damage changes colour with the side that takes it, while cold keeps
  // the blue it has on a monster.
  monster.RemoveHP(&character, DamageEnum::Damage, 7);
  character.RemoveHP(&monster, DamageEnum::Damage, 4);
  character.RemoveHP(&monster, DamageEnum::Cold, 2);
  ASSERT_EQ(record.texts.size(), 3u);
  EXPECT_EQ(record.texts[0].text, "7");
  EXPECT_EQ(record.texts[0].look, ITextTeXiao::Look::Dealt);
  EXPECT_EQ(record.texts[0].colour, engine::Color(1, 1, 1, 1));
  EXPECT_EQ(record.texts[1].text, "-4");
  EXPECT_EQ(record.texts[1].look, ITextTeXiao::Look::Taken);
  EXPECT_EQ(record.texts[1].colour, TX_TextPool::TakenColor());
  EXPECT_EQ(record.texts[2].text, "-2");
  EXPECT_EQ(record.texts[2].colour, engine::Color(0, 0.6f, 1, 1));
}

}  // namespace
