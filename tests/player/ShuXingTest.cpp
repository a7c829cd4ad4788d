/*
 * Checks the values PlayerManager derives for a character, such as life, damage, reach, swing time
 * and attack rating, against figures worked out by hand. The fixture loads a table of prefixes, a
 * test then starts a character of some level, and Wear puts gear on through UseItem before the
 * getters are read. Wearing brings the totals up to date by itself, but a test that writes
 * durability straight into an item has to call GetAllMagic before it reads them. The last test
 * leaves gear aside and checks that current life and mana stay between 0 and their maxima.
 */
#include <functional>

#include "PlayerWorld.h"
#include "player/PlayerManager.h"
#include "save/FangZuoBi.h"
#include "save/PlayerDate.h"

namespace playertest {
namespace {

// These are the prefix ids that Wear passes on and that Affixes uses for its rows, so both stay in
// step if the list is renumbered. The enum is unscoped on int32_t, which lets its names stand
// directly in a std::vector<int32_t> initializer. The number at the end of a name repeats the
// amount in its row and has to be changed with it.
enum Affix : int32_t {
  kTakeDamage50 = 1,
  kAddMin3,
  kAddMax4,
  kRtakeDamage20,
  kTakeDefense10,
  kAddDefense7,
  kAddBlock5,
  kLight15,
  kTakeHPLevel2,
  kAddHP10,
  kAddEne4,
  kAddStr5,
  kTakeSpeed20,
  kTakeRating10,
  kAddRating15,
  kFire25,
  kTakeSpeed900,
};

std::vector<AffixRow> Affixes() {
  // The expected figures show how the amounts act: TakeDamage 50 ends up as x 1.5 and RtakeDamage
  // 20 as x 0.8, while AddMinDamage 3 is added before the percentage. TakeFireResistances 25 reads
  // back as plain 25.
  return {
      {kTakeDamage50, "TakeDamage", 50, 0, "Take"},
      {kAddMin3, "AddMinDamage", 3},
      {kAddMax4, "AddMaxDamage", 4},
      {kRtakeDamage20, "RtakeDamage", 20, 0, "Rtake"},
      {kTakeDefense10, "TakeDefense", 10, 0, "Take"},
      {kAddDefense7, "AddDefense", 7},
      {kAddBlock5, "AddBlock", 5},
      {kLight15, "AddLightRadius", 15},
      {kTakeHPLevel2, "TakeHP_Level", 2, 0, "Take", "LV"},
      {kAddHP10, "AddHP", 10},
      {kAddEne4, "AddEne", 4},
      {kAddStr5, "AddStr", 5},
      {kTakeSpeed20, "TakeAttackSpeed", 20, 0, "Take"},
      {kTakeRating10, "TakeAttackRating", 10, 0, "Take"},
      {kAddRating15, "AddAttackRating", 15},
      {kFire25, "TakeFireResistances", 25, 0, "Take"},
      {kTakeSpeed900, "TakeAttackSpeed", 900, 0, "Take"},
  };
}

class ShuXingTest : public PlayerWorld {
 public:
  // No character is started here, because the tests need different levels and the table test
  // starts one per row.
  void SetUp() override { LoadTables({}, Affixes()); }

  // Gives the item and uses it at once. Side 1 means the second ring slot or the off hand. The
  // function returns void because ASSERT_EQ needs that; a failed assertion leaves Wear but not the
  // calling test, so the later checks still run.
  void Wear(int32_t id, std::vector<int32_t> prefixes = {}, int32_t side = 0) {
    ItemPtr item = Give(id, 1, std::move(prefixes));
    ASSERT_EQ(PM().UseItem(item, side), 0) << "item " << id;
  }
};

// The rows below fill this by position, so the order of the fields is part of the table. Swapping
// two fields of the same type, such as radius and speed, would compile and compare the wrong
// values.
struct Expected {
  int32_t str, dex;
  int64_t hpMax, mpMax;
  int32_t defense, block;
  MinMaxClass damage;
  AttackRangeEnum range;
  float radius, speed, view;
  int32_t rating;
};

TEST_F(ShuXingTest, DerivedValuesFollowClassPointsLevelAndWornMagic) {
  constexpr AttackRangeEnum M = AttackRangeEnum::Melee, R = AttackRangeEnum::Ranged;
  struct Case {
    const char* name;
    int32_t level;
    std::function<void(ShuXingTest&)> setup;
    Expected e;
  };
  // Unless a row changes them, the values stay those of the bare level 1 character: 30 strength,
  // 20 dexterity, 55 life, 10 mana, 5 defence and 85 attack rating.
  const std::vector<Case> cases = {
      {"bare, level 1",
       1,
       [](ShuXingTest&) {},
       {30, 20, 55, 10, 5, 0, {1, 1}, M, 10.0f, 0.6f, 50.0f, 85}},
      {"level 5 with 20 points spent",
       5,
       [](ShuXingTest& t) {
         // The amounts 6, 5, 5 and 4 make up the 20 points. Strength goes from 30 to 36 and
         // dexterity from 20 to 25, and the 5 dexterity lift the attack rating by 25, from 85 to
         // 110.
         t.PM().AddShuXingDian(101, 6);
         t.PM().AddShuXingDian(212, 5);
         t.PM().AddShuXingDian(232, 5);
         t.PM().AddShuXingDian(323, 4);
       },
       // HP 55 + trunc(2 x 4) + trunc(3 x 5); MP 10 + trunc(1 x 4) + trunc(1.5 x 4).
       {36, 25, 78, 20, 5, 0, {1, 1}, M, 10.0f, 0.6f, 50.0f, 110}},
      {"sword: strength adds a percent each",
       1,
       [](ShuXingTest& t) { t.Wear(kSword); },
       {30, 20, 55, 10, 5, 0, {2, 6}, M, 20.0f, 1.5f, 50.0f, 85}},
      {"bow: ranged range scaled by dexterity, reach capped by the view",
       1,
       [](ShuXingTest& t) { t.Wear(kBow); },
       {30, 20, 55, 10, 5, 0, {3, 7}, R, 46.0f, 1.2f, 50.0f, 85}},
      {"flat bonuses inside the percent",
       1,
       [](ShuXingTest& t) {
         // Starting from the plain sword's 2 - 6, the flat bonuses come first and the percentage
         // after: (2 + 3) x 1.5 = 7.5 is cut to 7, and (6 + 4) x 1.5 = 15.
         t.Wear(kSword, {kTakeDamage50, kAddMin3, kAddMax4});
       },
       {30, 20, 55, 10, 5, 0, {7, 15}, M, 20.0f, 1.5f, 50.0f, 85}},
      {"damage taken away",
       1,
       [](ShuXingTest& t) { t.Wear(kSword, {kRtakeDamage20}); },
       {30, 20, 55, 10, 5, 0, {1, 4}, M, 20.0f, 1.5f, 50.0f, 85}},
      {"armour, shield and a defence ring; the weapon's slot adds none",
       1,
       [](ShuXingTest& t) {
         t.Wear(kSword);
         t.Wear(kHelmet, {kTakeDefense10});
         t.Wear(kArmour);
         t.Wear(kShield, {kAddBlock5});
         t.Wear(kBoots);
         t.Wear(kRing, {kAddDefense7});
       },
       // trunc(1.1 x (10 + 20 + 6 + 4 + 7 + 5)); block 20 + 5.
       {30, 20, 55, 10, 57, 25, {2, 6}, M, 20.0f, 1.5f, 50.0f, 85}},
      {"light radius caps the view at 150; a long bow then reaches 146",
       1,
       [](ShuXingTest& t) {
         // The amulet widens the view from 50 to 150. The bow's reach follows it from 46 to 146,
         // in both cases 4 short of the view.
         t.Wear(kAmulet, {kLight15});
         t.Wear(kBow);
       },
       {30, 20, 55, 10, 5, 0, {3, 7}, R, 146.0f, 1.2f, 150.0f, 85}},
      {"a short thrown weapon keeps its own reach",
       1,
       [](ShuXingTest& t) {
         t.Wear(kAmulet, {kLight15});
         t.Wear(kThrowing);
       },
       {30, 20, 55, 10, 5, 0, {2, 4}, R, 50.0f, 1.0f, 150.0f, 85}},
      {"holy shield in the off hand blocks nothing",
       1,
       [](ShuXingTest& t) { t.Wear(kHolyShield); },
       {30, 20, 55, 10, 13, 0, {1, 1}, M, 10.0f, 0.6f, 50.0f, 85}},
      {"life per level and flat life, energy from magic feeds mana",
       5,
       [](ShuXingTest& t) {
         // The two rings need different sides, or the second would replace the first. Life is (10
         // + 55 + 8) x 1.1 = 80.3, cut to 80. Mana gets 4 from the levels and 6 from the 4 energy,
         // which makes 20.
         t.Wear(kRing, {kTakeHPLevel2}, 0);
         t.Wear(kRing, {kAddHP10}, 1);
         t.Wear(kAmulet, {kAddEne4});
       },
       // trunc(1.1 x (10 + 55 + 8)); MP 10 + 4 + trunc(1.5 x 4).
       {30, 20, 80, 20, 5, 0, {1, 1}, M, 10.0f, 0.6f, 50.0f, 85}},
      {"speed and attack rating percentages",
       1,
       [](ShuXingTest& t) {
         t.Wear(kAmulet, {kTakeSpeed20, kTakeRating10, kAddRating15});
       },
       // trunc(1.1 x (15 - 35 + 100 + 20)); +20 % attack speed: 0.6 s / 1.2.
       {30, 20, 55, 10, 5, 0, {1, 1}, M, 10.0f, 0.5f, 50.0f, 110}},
      {"a huge attack speed bonus stops at the shortest swing",
       1,
       [](ShuXingTest& t) { t.Wear(kAmulet, {kTakeSpeed900}); },
       {30, 20, 55, 10, 5, 0, {1, 1}, M, 10.0f, 0.2f, 50.0f, 85}},
  };
  // A new character per row matters, since the expected values count on no gear or spent points
  // from the row before. The level has to be set before the setup runs, because points and
  // per-level life depend on it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartFresh(c.level);
    c.setup(*this);
    const Expected& e = c.e;
    EXPECT_EQ(PM().PlayerStr(), e.str);
    EXPECT_EQ(PM().PlayerDex(), e.dex);
    EXPECT_EQ(PM().PlayerHPMax(), e.hpMax);
    EXPECT_EQ(PM().PlayerMPMax(), e.mpMax);
    EXPECT_EQ(PM().PlayerDefense(), e.defense);
    EXPECT_EQ(PM().PlayerBlock(), e.block);
    EXPECT_EQ(PM().PlayerDamage(), e.damage);
    EXPECT_EQ(PM().PlayerAttackRange(), e.range);
    // The float results come out of divisions and products, so they are compared within a few
    // units of rounding rather than bit for bit.
    EXPECT_FLOAT_EQ(PM().DamageFanWei(), e.radius);
    EXPECT_FLOAT_EQ(PM().DamageSpeed(), e.speed);
    EXPECT_FLOAT_EQ(PM().ShiYeFanWei(), e.view);
    EXPECT_EQ(PM().PlayerAttackRating(), e.rating);
  }
}

TEST_F(ShuXingTest, StaggerTimesAndResistancesReadTheTotals) {
  Start(1);
  EXPECT_FLOAT_EQ(PM().JiangChiTimeMax_Hit(), 0.4f);
  EXPECT_FLOAT_EQ(PM().JiangChiTimeMax_Block(), 0.4f);
  // One shield serves both checks. Its 25 block, 20 of its own and 5 from the prefix, shortens the
  // block stagger from 0.4 to 0.38, and its fire prefix must leave the other two resistances at 0.
  Wear(kShield, {kAddBlock5, kFire25});
  EXPECT_FLOAT_EQ(PM().JiangChiTimeMax_Block(), 0.38f);
  EXPECT_EQ(PM().PlayerRes_Fire(), 25);
  EXPECT_EQ(PM().PlayerRes_Cold(), 0);
  EXPECT_EQ(PM().PlayerRes_Danage(), 0);
}

TEST_F(ShuXingTest, TotalsAreCopiesSummedAfreshEachTime) {
  Start(1);
  Wear(kRing, {kAddStr5}, 0);
  Wear(kRing, {kAddStr5}, 1);
  // Two extra totals would expose a sum that is written back into a ring's own magic: strength
  // would pass 30 + 5 + 5 = 40, or a ring would report more than its 5.
  PM().GetAllMagic();
  PM().GetAllMagic();
  EXPECT_EQ(PM().PlayerStr(), 40);
  EXPECT_EQ(PM().ZhuangBei_JieZhi_L()->GetMagic(AffixesLeiXing::AddStr)->AddConust(), 5);
  EXPECT_EQ(PM().ZhuangBei_JieZhi_R()->GetMagic(AffixesLeiXing::AddStr)->AddConust(), 5);
}

TEST_F(ShuXingTest, BrokenWornItemAddsNoMagic) {
  Start(1);
  Wear(kSword, {kAddStr5, kTakeDamage50});
  Wear(kHelmet, {kAddDefense7});
  // Proves that the sword's +5 counted while it was whole, so the fall to 30 further down is
  // really caused by the break.
  ASSERT_EQ(PM().PlayerStr(), 35);
  // Durability is written directly into the item data, past the manager, so the totals know
  // nothing of it until GetAllMagic runs.
  PM().ZhuangBei_Shou_L()->ItemsData()->NaiJiu = 0;
  PM().ZhuangBei_Tou()->ItemsData()->NaiJiu = 0;
  PM().GetAllMagic();
  EXPECT_EQ(PM().PlayerStr(), 30);
  // A kind of magic that no working item supplies has no total at all: the lookup gives null, not
  // an entry with 0.
  EXPECT_EQ(PM().GetMagic(AffixesLeiXing::TakeDamage), nullptr);
  EXPECT_EQ(PM().PlayerDamage(), (MinMaxClass{1, 1}));  // a broken weapon deals 1 - 1
  EXPECT_EQ(PM().PlayerDefense(), 1 + 5);               // a broken helmet keeps 1 defence
}

TEST_F(ShuXingTest, CurrentHPAndMPStayWithinTheirBounds) {
  Start(1);
  PlayerDate& d = PM().GetPlayerDate();
  // Wraps an operation without a result so that it reports true. That lets it share one table with
  // RemoveMP, whose result says whether the mana was there.
  auto done = [](auto op) {
    return [op](PlayerManager& p) {
      op(p);
      return true;
    };
  };
  struct Case {
    const char* name;
    std::function<bool(PlayerManager&)> op;
    bool result;
    int64_t hp, mp;
  };
  const std::vector<Case> cases = {
      {"heal below the maximum", done([](PlayerManager& p) { p.AddHP(3); }), true, 43, 5},
      {"heal stops at the maximum", done([](PlayerManager& p) { p.AddHP(100); }), true, 55, 5},
      {"damage stops at 0", done([](PlayerManager& p) { p.RemoveHP(100); }), true, 0, 5},
      {"mana stops at the maximum", done([](PlayerManager& p) { p.AddMP(5); }), true, 40, 10},
      {"spending what is there", [](PlayerManager& p) { return p.RemoveMP(5); }, true, 40, 0},
      {"spending more than there is", [](PlayerManager& p) { return p.RemoveMP(6); }, false, 40, 5},
      {"revival fills both", done([](PlayerManager& p) { p.FuHuo(); }), true, 55, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both values are set again for each row, so the rows do not build on each other. The maxima
    // at level 1 are 55 and 10. Spending 6 of 5 mana is refused whole, which leaves 5 and not 0.
    d.SetPlayerHP(40);
    d.SetPlayerMP(5);
    EXPECT_EQ(c.op(PM()), c.result);
    EXPECT_EQ(PM().PlayerHP(), c.hp);
    EXPECT_EQ(PM().PlayerMP(), c.mp);
    EXPECT_TRUE(FangZuoBi::InStep(d));  // every change went through the companions
  }
}

}  // namespace
}  // namespace playertest
