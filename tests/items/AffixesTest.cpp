/*
 * Tests how item affixes are chosen and turned into property values. Each test loads a small
 * in-memory affix table, scripts the numbers the shared random generator will return, and asks
 * AffixesManager for affixes or builds an AffixesClass directly. The manager draws a count, picks
 * rows from a pool per category and position, and stores percentage rolls, which AffixValue later
 * places inside each property's range. Scripted numbers are used up in the order the code draws
 * them, so these tests also pin that order in places. The table and the generator are shared
 * state, which is why the fixture resets after every test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ItemTestTables.h"
#include "data/ContentError.h"
#include "data/ExcelDataManager.h"
#include "engine/Random.h"
#include "items/AffixesClass.h"
#include "items/AffixesManager.h"
#include "items/ItemEnums.h"

namespace {

using itemtest::AffixSpec;
using itemtest::PropSpec;

constexpr int32_t kJian = 9;  // a weapon category
constexpr int32_t kMagic = 4;
constexpr int32_t kRare = 5;

// The two zeros are the range of the second value, UpConust, which therefore plays no part in
// tests built on this helper.
PropSpec Prop(const std::string& kind, float min = 1, float max = 5) {
  return PropSpec{kind, min, max, 0, 0, "Add", "AB"};
}

// A zhui of 0 makes a prefix and 1 a suffix, while -1 keeps the row out of both pools and puts it
// in JiBenList. The defaults give a row open to level 1 items of category kJian.
AffixSpec Affix(int32_t id, int32_t zhui, const std::string& kind, int32_t levelMin = 1,
                int32_t xiYouDuMin = 5, std::vector<int32_t> categories = {kJian}) {
  AffixSpec a;
  a.id = id;
  a.zhuiID = zhui;
  a.props = {Prop(kind)};
  a.categories = std::move(categories);
  a.levelMin = levelMin;
  a.xiYouDuMin = xiYouDuMin;
  return a;
}

// Keeps the order of the list, which the test on level order relies on.
std::vector<int32_t> Ids(const std::vector<AffixeData>& list) {
  std::vector<int32_t> ids;
  for (const AffixeData& d : list) ids.push_back(d.AffID);
  return ids;
}

class AffixesTest : public ::testing::Test {
 protected:
  void TearDown() override { itemtest::Reset(); }
  // This is the same generator the code under test draws from, so numbers scripted here reach it.
  engine::Random& random = engine::Random::Shared();
};

TEST(AffixValueTest, PlacesTheRollInsideTheRangeAndTruncatesTowardZero) {
  struct Case {
    float min, max;
    int32_t roll, expected;
  };
  // The roll is a percentage of the way from min to max: 5 + 5 * 0.5 = 7.5 gives 7. For -10..-5
  // the midpoint -7.5 gives -7, where rounding down would give -8, and 1..2 at 99 is 1.99 and
  // still gives 1.
  for (const Case& c :
       {Case{5, 10, 50, 7}, Case{5, 10, 100, 10}, Case{5, 10, 0, 5}, Case{-10, -5, 50, -7},
        Case{-10, -5, 0, -10}, Case{1, 2, 99, 1}, Case{1, 2, 100, 2}, Case{0, 0, 77, 0}}) {
    EXPECT_EQ(AffixValue(c.min, c.max, c.roll), c.expected)
        << c.min << ".." << c.max << " roll " << c.roll;
  }
}

TEST_F(AffixesTest, SetMagicBuildsOneRecordPerPropertyFromTheStoredRolls) {
  AffixSpec a;
  a.id = 7;
  a.zhuiID = 0;
  a.swLeiXing = 3;
  a.time = 2.5f;
  a.skill = 11;
  a.props = {PropSpec{"AddFireDamage", 5, 10, 20, 40, "Add", "AC"},
             PropSpec{"TakeDefense", -10, -5, 0, 0, "Rtake", "AB"}};
  a.categories = {kJian};
  itemtest::Load({}, {a});

  // The first list holds the AddConust rolls and the second the UpConust rolls, one entry per
  // property in table order. The fire property gets 5 + 5 * 0.5 = 7.5, cut to 7, and 20 + 20 * 1.0
  // = 40.
  AffixesClass affix(AffixeData{7, {50, 50}, {100, 0}});
  ASSERT_EQ(affix.Magics().size(), 2u);
  const MagicClass& fire = *affix.Magics()[0];
  EXPECT_EQ(fire.AffLeiXing(), AffixesLeiXing::AddFireDamage);
  EXPECT_EQ(fire.AddConust(), 7);
  EXPECT_EQ(fire.UpConust(), 40);
  EXPECT_EQ(fire.ZhenDuiLeiXing(), 3);
  EXPECT_EQ(fire.UpLeiXing(), "Add");
  EXPECT_EQ(fire.JieGouLeiXiang(), "AC");
  EXPECT_FLOAT_EQ(fire.ChiXuTime(), 2.5f);
  EXPECT_EQ(fire.SkillID(), 11);
  EXPECT_EQ(affix.Magics()[1]->AddConust(), -7);
  EXPECT_EQ(affix.Magics()[1]->UpLeiXing(), "Rtake");

  // A record saved before the row gained a property, or of a row since removed, still
  // builds: a missing roll counts as 0, a missing row gives no properties.
  AffixesClass older(AffixeData{7, {100}, {}});
  ASSERT_EQ(older.Magics().size(), 2u);
  EXPECT_EQ(older.Magics()[0]->AddConust(), 10);
  // The missing UpConust roll counts as 0 and gives the bottom of 20..40.
  EXPECT_EQ(older.Magics()[0]->UpConust(), 20);
  EXPECT_EQ(older.Magics()[1]->AddConust(), -10);
  EXPECT_TRUE(AffixesClass(AffixeData{99, {50}, {50}}).Magics().empty());

  // A fresh affix rolls once per property for each value.
  random.ScriptInts({100, 0, 0, 100});
  AffixesClass fresh(7);
  EXPECT_EQ(fresh.AffixeData().RandomAddConust, (std::vector<int32_t>{100, 0}));
  EXPECT_EQ(fresh.AffixeData().RandomUpConust, (std::vector<int32_t>{0, 100}));
  EXPECT_EQ(fresh.Magics()[0]->AddConust(), 10);
  EXPECT_EQ(fresh.Magics()[1]->AddConust(), -10);
}

TEST_F(AffixesTest, RollCountDecidesPrefixesAndSuffixes) {
  std::vector<AffixSpec> rows;
  // Four different kinds, because a repeated kind is rejected within one position and would upset
  // the scripted picks.
  const char* kinds[] = {"AddStr", "AddDex", "AddEne", "AddHP"};
  for (int i = 0; i < 4; ++i) {
    rows.push_back(Affix(100 + i, 0, kinds[i]));
    rows.push_back(Affix(200 + i, 1, kinds[i]));
  }
  itemtest::Load({}, rows);
  struct Case {
    int32_t quality, a, prefixes, suffixes;
  };
  // From 2 up, half of the count, rounded down, goes to prefixes and the rest to suffixes, so 5
  // gives 2 and 3. A count of 1 is a lone prefix.
  for (const Case& c : {Case{kMagic, 1, 1, 0}, Case{kMagic, 2, 1, 1}, Case{kRare, 3, 1, 2},
                        Case{kRare, 4, 2, 2}, Case{kRare, 5, 2, 3}, Case{kRare, 6, 3, 3}}) {
    // The count, then distinct picks for each position; the value rolls are left random.
    random.ScriptInts({c.a, 0, 1, 2});
    if (c.suffixes > 0) random.ScriptInts({0, 1, 2});
    auto rolled = AffixesManager::Instance().GetAffixes(c.quality, kJian, 1);
    ASSERT_TRUE(rolled.has_value());
    EXPECT_EQ(static_cast<int32_t>(rolled->Prefixes.size()), c.prefixes) << "a = " << c.a;
    EXPECT_EQ(static_cast<int32_t>(rolled->Suffixes.size()), c.suffixes) << "a = " << c.a;
    for (const AffixeData& d : rolled->Prefixes) {
      EXPECT_GE(d.AffID, 100);
      EXPECT_LT(d.AffID, 200);
      EXPECT_EQ(d.RandomAddConust.size(), 1u);
      EXPECT_EQ(d.RandomUpConust.size(), 1u);
    }
    for (const AffixeData& d : rolled->Suffixes) EXPECT_GE(d.AffID, 200);
    // Small counts may not use every scripted number, and a leftover would be read as the next
    // case's count.
    random.ClearScript();
  }
  // Qualities other than magic and rare, such as 1 and 6, get no result at all, unlike a category
  // without pools, which gets an empty one.
  EXPECT_FALSE(AffixesManager::Instance().GetAffixes(1, kJian, 1).has_value());
  EXPECT_FALSE(AffixesManager::Instance().GetAffixes(6, kJian, 1).has_value());
}

TEST_F(AffixesTest, RepeatsOfIdOrKindAreWastedAndAttemptsStopAtFifty) {
  // 1 and 2 share a kind; 3 is the only other one.
  itemtest::Load({}, {Affix(1, 0, "AddStr"), Affix(2, 0, "AddStr"), Affix(3, 0, "AddDex")});
  // The 6 asks for three prefixes. Index 0 takes affix 1, the second 0 repeats its id, index 1 is
  // affix 2 with the same kind, and index 2 adds affix 3. No third kind exists, so the remaining
  // attempts cannot fill the last place.
  random.ScriptInts({6, 0, 0, 1, 2});
  auto rolled = AffixesManager::Instance().GetAffixes(kRare, kJian, 1);
  std::vector<int32_t> ids = Ids(rolled->Prefixes);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 3}));
  EXPECT_TRUE(rolled->Suffixes.empty());

  // One prefix in the pool and three wanted: exactly fifty attempts, then the value rolls.
  itemtest::Load({}, {Affix(1, 0, "AddStr")});
  random.ScriptInts({6});
  // Every one of these zeros picks the same affix, so only the first succeeds. One attempt more
  // would swallow the 41, and one fewer would leave a 0 to become a value roll.
  for (int i = 0; i < 50; ++i) random.ScriptInts({0});
  random.ScriptInts({41, 42});
  rolled = AffixesManager::Instance().GetAffixes(kRare, kJian, 1);
  ASSERT_EQ(rolled->Prefixes.size(), 1u);
  EXPECT_EQ(rolled->Prefixes[0].RandomAddConust, (std::vector<int32_t>{41}));
  EXPECT_EQ(rolled->Prefixes[0].RandomUpConust, (std::vector<int32_t>{42}));
  // An empty script confirms that exactly 1 + 50 + 2 = 53 numbers were drawn; the missing suffix
  // pool used none.
  EXPECT_FALSE(random.HasScript());
}

TEST_F(AffixesTest, SuffixesMayShareAKindWithAPrefix) {
  itemtest::Load({}, {Affix(1, 0, "AddStr"), Affix(2, 1, "AddStr")});
  // A count of 2 asks for one of each, and the rule against repeated kinds is applied to prefixes
  // and suffixes separately.
  random.ScriptInts({2, 0, 0});
  auto rolled = AffixesManager::Instance().GetAffixes(kMagic, kJian, 1);
  EXPECT_EQ(Ids(rolled->Prefixes), (std::vector<int32_t>{1}));
  EXPECT_EQ(Ids(rolled->Suffixes), (std::vector<int32_t>{2}));
}

TEST_F(AffixesTest, OnlyAffixesUpToTheItemLevelAreEligible) {
  // The rows are deliberately out of level order, since the pool has to come out sorted by
  // LevelMin. Equal levels, as for 5 and 6, may stand in either order.
  itemtest::Load({}, {Affix(10, 0, "AddStr", 10), Affix(1, 0, "AddDex", 1),
                      Affix(5, 0, "AddEne", 5), Affix(6, 0, "AddHP", 5)});
  const std::vector<AffixesID>* pool = AffixesManager::Instance().PrefixPool(kJian, false);
  ASSERT_NE(pool, nullptr);
  ASSERT_EQ(pool->size(), 4u);
  for (size_t i = 1; i < pool->size(); ++i) EXPECT_LE((*pool)[i - 1].LevelMin, (*pool)[i].LevelMin);

  struct Case {
    int32_t level;
    std::set<int32_t> eligible;
  };
  for (const Case& c : {Case{0, {}}, Case{4, {1}}, Case{5, {1, 5, 6}}, Case{9, {1, 5, 6}},
                        Case{10, {1, 5, 6, 10}}, Case{99, {1, 5, 6, 10}}}) {
    std::set<int32_t> seen;
    // The picks are random here. A magic item takes one prefix from at most four candidates, so
    // the chance that 200 rolls miss a given one is about 0.75 to the power of 200, which is
    // negligible.
    for (int n = 0; n < 200; ++n) {
      auto rolled = AffixesManager::Instance().GetAffixes(kMagic, kJian, c.level);
      for (const AffixeData& d : rolled->Prefixes) seen.insert(d.AffID);
    }
    EXPECT_EQ(seen, c.eligible) << "level " << c.level;
  }
}

TEST_F(AffixesTest, ChosenAffixesComeHighestLevelFirst) {
  itemtest::Load({}, {Affix(1, 0, "AddStr", 1), Affix(2, 0, "AddDex", 5), Affix(3, 0, "AddEne", 10),
                      Affix(4, 1, "AddHP", 2), Affix(5, 1, "AddMana", 8)});
  // The indexes pick the prefixes in rising level, 1, 2, 3, yet the result is 3, 2, 1, so the
  // order comes from a sort after picking. Three suffixes are wanted too, but only two exist.
  random.ScriptInts({6, 0, 1, 2, 0, 1});
  auto rolled = AffixesManager::Instance().GetAffixes(kRare, kJian, 10);
  EXPECT_EQ(Ids(rolled->Prefixes), (std::vector<int32_t>{3, 2, 1}));
  EXPECT_EQ(Ids(rolled->Suffixes), (std::vector<int32_t>{5, 4}));
}

TEST_F(AffixesTest, PoolsFollowCategoriesAndRarity) {
  // Row 3 names its category twice and so enters the pool twice, which doubles its chance of being
  // picked. Row 4 has zhui -1 and belongs to no pool.
  itemtest::Load({}, {Affix(1, 0, "AddStr", 1, 5, {kJian, 100}), Affix(2, 0, "AddDex", 1, 0),
                      Affix(3, 0, "AddEne", 1, 5, {kJian, kJian}), Affix(4, -1, "AddHP")});
  const AffixesManager& m = AffixesManager::Instance();
  auto ids = [](const std::vector<AffixesID>* pool) {
    std::multiset<int32_t> out;
    for (const AffixesID& e : *pool) out.insert(e.ID);
    return out;
  };
  EXPECT_EQ(ids(m.PrefixPool(kJian, false)), (std::multiset<int32_t>{1, 2, 3, 3}));
  // Passing true leaves out row 2, whose xiYouDuMin is 0, and keeps the rows with 5.
  EXPECT_EQ(ids(m.PrefixPool(kJian, true)), (std::multiset<int32_t>{1, 3, 3}));
  EXPECT_EQ(ids(m.PrefixPool(100, false)), (std::multiset<int32_t>{1}));
  EXPECT_TRUE(m.PrefixPool(201, false)->empty());
  // A lookup can give an empty pool, as for 201, or null, as here, so callers must be ready for
  // both.
  EXPECT_EQ(m.PrefixPool(1000, false), nullptr);
  EXPECT_EQ(m.SuffixPool(kJian, false), nullptr);  // no suffix rows at all
  EXPECT_EQ(m.JiBenList().size(), 1u);

  // A category without pools still gets a result, with nothing in it.
  auto rolled = m.GetAffixes(kRare, 1000, 99);
  ASSERT_TRUE(rolled.has_value());
  EXPECT_TRUE(rolled->Prefixes.empty());
  EXPECT_TRUE(rolled->Suffixes.empty());
}

TEST_F(AffixesTest, BasicAffixRowDependsOnQualityAndWeapon) {
  std::vector<AffixSpec> rows;
  for (int32_t id : {20000, 20001, 20100, 20101, 20102, 20103}) {
    AffixSpec a = Affix(id, -1, "AddDefense");
    a.props.push_back(Prop("AddHP"));
    rows.push_back(a);
  }
  itemtest::Load({}, rows);
  const AffixesManager& m = AffixesManager::Instance();
  struct Case {
    int32_t id, leiXing, scriptedRow, expected;
  };
  // With a first argument of 0, weapon categories such as 0 and 17 use row 20000 and others 20001.
  // With 1, weapons draw one of 20100 to 20102 and others use 20103. The scripted number is the
  // row ID itself, and 0 means none is scripted.
  for (const Case& c :
       {Case{0, 0, 0, 20000}, Case{0, 17, 0, 20000}, Case{0, 100, 0, 20001},
        Case{0, 1000, 0, 20001}, Case{1, 9, 20102, 20102}, Case{1, 101, 0, 20103}}) {
    if (c.scriptedRow) random.ScriptInts({c.scriptedRow});
    auto jiBen = m.GetAffixeData_JiBen(c.id, c.leiXing);
    ASSERT_TRUE(jiBen.has_value());
    ASSERT_EQ(jiBen->size(), 1u);
    EXPECT_EQ((*jiBen)[0].AffID, c.expected) << c.id << "/" << c.leiXing;
    EXPECT_EQ((*jiBen)[0].RandomAddConust.size(), 2u);
    EXPECT_EQ((*jiBen)[0].RandomUpConust.size(), 2u);
  }
  std::set<int32_t> superiorWeapon;
  // One hundred random draws over three rows make it practically certain that each turns up, and
  // the exact comparison shows that 20103 never does for a weapon.
  for (int n = 0; n < 100; ++n) superiorWeapon.insert((*m.GetAffixeData_JiBen(1, 3))[0].AffID);
  EXPECT_EQ(superiorWeapon, (std::set<int32_t>{20100, 20101, 20102}));

  itemtest::Load({}, {});
  EXPECT_FALSE(AffixesManager::Instance().GetAffixeData_JiBen(0, 9).has_value());
}

TEST_F(AffixesTest, BrokenRowsAreContentErrorsWithTheirPlace) {
  AffixSpec empty = Affix(1, 0, "AddStr");
  empty.props.clear();
  AffixSpec unknown = Affix(2, 1, "AddStrength");
  tables::ContentSource source;
  // Loading has to accept the broken rows so that the affix checks can be the ones to report them.
  source.checkReferences = false;
  source.texts["Affixes/AllAffixes"] =
      itemtest::AffixesCsv({Affix(3, 0, "AddStr"), empty, unknown});
  ExcelDataManager::Instance().Load(source);

  const auto& rows = ExcelDataManager::Instance().GetList<tables::AllAffixes>();
  const std::vector<std::string> lines = CheckAffixRows(rows, "AllAffixes.csv");
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "AllAffixes.csv:3:AddConust: an affix needs at least one property",
                       "AllAffixes.csv:4:AddConust: unknown property kind \"AddStrength\""}));
  EXPECT_THROW(AffixesManager::Instance().Init(), ContentError);
}

}  // namespace
