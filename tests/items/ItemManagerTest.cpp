/*
 * Checks how ItemManager sorts items into level pools and picks drops, gathering yields, shop
 * goods and crafted items from them. Each test loads its tables, which also resets the manager,
 * and then sets observers or level sources on it. Scripted floats and integers are two separate
 * queues that the manager consumes in its own drawing order; once a queue is empty, real seeded
 * rolls follow. An empty script after a call therefore shows that the expected number of rolls was
 * drawn. The larger tests leave the rolls free and look at ranges and shares.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "ItemTestTables.h"
#include "engine/Random.h"
#include "items/ItemManager.h"

namespace {

using itemtest::AffixSpec;
using itemtest::ItemSpec;
using itemtest::PropSpec;

constexpr float kNo = 1.0f;   // a float roll that misses every chance below 1
constexpr float kYes = 0.0f;  // a float roll that meets every chance

// Turns "no pool" into {-1}, which no row uses as an ID, so a refusal cannot be mistaken for an
// empty pool.
std::vector<int32_t> Ids(std::optional<std::span<const int32_t>> ids) {
  return ids ? std::vector<int32_t>(ids->begin(), ids->end()) : std::vector<int32_t>{-1};
}

class ItemManagerTest : public ::testing::Test {
 protected:
  void TearDown() override { itemtest::Reset(); }
  // Fetched on each use because Load resets the manager; a reference kept from before the reset
  // might not be the current one.
  ItemManager& manager() { return ItemManager::Instance(); }
  engine::Random& random = engine::Random::Shared();
};

TEST_F(ItemManagerTest, PoolsHoldEveryItemUpToTheirLevel) {
  itemtest::Load({{.id = 10, .leiXing = 9, .qlevel = 3},
                  {.id = 11, .leiXing = 100, .qlevel = 1},
                  {.id = 12, .leiXing = 17, .qlevel = 1},
                  {.id = 13, .leiXing = 110, .qlevel = 2},
                  {.id = 14, .leiXing = 200, .qlevel = 1},
                  {.id = 15, .leiXing = 201, .qlevel = 2},
                  {.id = 16, .leiXing = 111, .qlevel = 1},
                  {.id = 17, .leiXing = 112, .qlevel = 1},
                  {.id = 18, .leiXing = 600, .qlevel = 1},
                  {.id = 19, .leiXing = 700, .qlevel = 1},
                  {.id = 20, .leiXing = 1000, .qlevel = 1},
                  {.id = 21, .leiXing = 9, .qlevel = 0},
                  {.id = 22, .leiXing = 9, .qlevel = 100},
                  {.id = 23, .leiXing = 9, .qlevel = 99}},
                 {});
  struct Case {
    int32_t level;
    const char* code;
    std::vector<int32_t> ids;
  };
  // A pool holds the items of its own level and below, sorted by level and then by table order,
  // hence 12 before 10. The limits are 1 to 99, so rows at 0 and 100 appear nowhere, not even in
  // ALL. Item 20 belongs to ALL but to none of the other codes listed. Unknown codes and lowercase
  // ones give none.
  for (const Case& c :
       {Case{1, "WQ", {12}}, Case{2, "WQ", {12}}, Case{3, "WQ", {12, 10}},
        Case{99, "WQ", {12, 10, 23}}, Case{1, "FJ", {11}}, Case{2, "FJ", {11, 13}},
        Case{2, "XL", {14}}, Case{2, "JZ", {15}}, Case{1, "CW", {16}}, Case{1, "ZQ", {17}},
        Case{1, "BS", {18}}, Case{1, "FW", {19}},
        Case{3, "ALL", {11, 12, 14, 16, 17, 18, 19, 20, 13, 15, 10}}, Case{0, "WQ", {-1}},
        Case{100, "WQ", {-1}}, Case{5, "ZB", {-1}}, Case{5, "wq", {-1}}}) {
    EXPECT_EQ(Ids(manager().GetIDs(c.level, c.code)), c.ids) << c.code << " " << c.level;
  }
}

// Rolls for a drop with no gold and equipment from a one-item pool, then the quality rolls.
void ScriptEquipmentDrop(engine::Random& random, std::initializer_list<float> qualityRolls) {
  // The gold chance is drawn first and missed, then the equipment chance is met.
  random.ScriptFloats({kNo, kYes});
  // Queued behind the two chances, so the quality steps see these values next.
  random.ScriptFloats(qualityRolls);
  random.ScriptInts({1, 0, 0});  // drop level, category WQ, index
}

TEST_F(ItemManagerTest, QualityRollFollowsTheChanceSteps) {
  itemtest::Load({{.id = 1, .leiXing = 9, .kongMax = 2}}, {});
  std::vector<ItemQuality> asked;
  // Set after Load, so that it lands on the manager under test. It reports the quality that was
  // rolled, which the constructor may still lower when the item cannot have it, as here where no
  // affixes are loaded.
  manager().SetQualityObserver([&](ItemQuality q) { asked.push_back(q); });
  struct Case {
    std::initializer_list<float> rolls;
    ItemQuality expected;
  };
  using Q = ItemQuality;
  // A roll equal to the chance counts as a hit. A first roll up to 0.1 leads to magic, and further
  // hits at 0.05 lead to rare, then to unique or, on a miss, sets. Otherwise a second roll above
  // 0.7 gives sockets, a third above 0.3 low, and the fourth splits superior, up to 0.3, from
  // normal.
  for (const Case& c :
       {Case{{0.1f, 0.06f}, Q::Magic}, Case{{0.05f, 0.05f, 0.06f}, Q::Rare},
        Case{{0.0f, 0.0f, 0.05f, 0.05f}, Q::Unique}, Case{{0.0f, 0.0f, 0.0f, 0.06f}, Q::Sets},
        Case{{0.11f, 0.71f}, Q::Kong}, Case{{0.5f, 0.7f, 0.31f}, Q::Low},
        Case{{0.5f, 0.7f, 0.3f, 0.3f}, Q::Superior}, Case{{1.0f, 0.0f, 0.0f, 0.31f}, Q::Noraml}}) {
    asked.clear();
    ScriptEquipmentDrop(random, c.rolls);
    auto drop = manager().DiaoLuoItem(1);
    // Every scripted float was drawn, and no more: r3 and r4 only when a step needs them.
    EXPECT_FALSE(random.HasScript());
    // Drops whatever a failed case left behind, so that it cannot shift the rolls of the next one.
    random.ClearScript();
    ASSERT_TRUE(drop.has_value());
    ASSERT_EQ(drop->size(), 1u);
    EXPECT_EQ(drop->at(0)->ItemID(), 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], c.expected);
  }
}

TEST_F(ItemManagerTest, DropHoldsGoldFirstThenEquipmentOrNothing) {
  itemtest::Load(
      {{.id = 999, .leiXing = 2000, .counstMax = 99999999}, {.id = 1, .leiXing = 9, .qlevel = 1}},
      {});
  // Nothing at all is none, not an empty list.
  random.ScriptFloats({kNo, kNo});
  EXPECT_FALSE(manager().DiaoLuoItem(1).has_value());

  random.ScriptFloats({kYes, kNo});
  // The amount of gold.
  random.ScriptInts({1});
  auto gold = manager().DiaoLuoItem(1);
  ASSERT_EQ(gold->size(), 1u);
  EXPECT_EQ(gold->at(0)->ItemID(), 999);
  EXPECT_EQ(gold->at(0)->ItemConut(), 1);
  EXPECT_EQ(gold->at(0)->ItemQualityEnum(), ItemQuality::Noraml);

  // After the two chances come four quality rolls: 0.5 misses magic, 0 misses sockets, 0 passes
  // low, and 1 misses superior, so the piece is normal.
  random.ScriptFloats({kYes, kYes, 0.5f, 0.0f, 0.0f, 1.0f});
  random.ScriptInts({17, 0, 0, 1, 0, 0});  // amount, the gold's own two rolls, then the piece
  auto both = manager().DiaoLuoItem(30);
  ASSERT_EQ(both->size(), 2u);
  EXPECT_EQ(both->at(0)->ItemID(), 999);
  EXPECT_EQ(both->at(0)->ItemConut(), 17);
  EXPECT_EQ(both->at(1)->ItemID(), 1);
  random.ClearScript();

  // A level-1 monster always drops exactly 1 gold.
  for (int n = 0; n < 200; ++n) {
    random.ScriptFloats({kYes, kNo});
    EXPECT_EQ(manager().DiaoLuoItem(1)->at(0)->ItemConut(), 1);
  }
}

TEST_F(ItemManagerTest, DropLevelLiesWithinTenLevelsBelowTheMonster) {
  // Pools: weapons at quality levels 1, 20 and 30, armour only at 20.
  itemtest::Load({{.id = 1, .leiXing = 9, .qlevel = 1},
                  {.id = 20, .leiXing = 9, .qlevel = 20},
                  {.id = 21, .leiXing = 9, .qlevel = 21},
                  {.id = 30, .leiXing = 9, .qlevel = 30},
                  {.id = 31, .leiXing = 9, .qlevel = 31},
                  {.id = 120, .leiXing = 100, .qlevel = 20}},
                 {});
  struct Case {
    int32_t level;
    std::set<int32_t> possible;
    int32_t alwaysDrops;  // 1 when every drop level has items in both pools
  };
  // A level 30 monster picks a pool from 20 to 30, so armour 120 is always available and item 31
  // is not. At level 5 the pools stop below 20, the armour pool is empty, and some attempts yield
  // nothing.
  for (const Case& c : {Case{30, {1, 20, 21, 30, 120}, 1}, Case{5, {1}, 0}, Case{1, {1}, 0},
                        Case{31, {1, 20, 21, 30, 31, 120}, 1}}) {
    std::set<int32_t> seen;
    int equipment = 0;
    // The rarest outcome needs many tries. Item 31 at level 31 takes the top pool of 11, weapons
    // rather than armour, and one of five weapons: with even rolls 1 in 110, or about 36 times in
    // 4000.
    const int kDrops = 4000;
    for (int n = 0; n < kDrops; ++n) {
      random.ScriptFloats({kNo, kYes});  // no gold, equipment
      if (auto drop = manager().DiaoLuoItem(c.level)) {
        ++equipment;
        // Gold comes first in a drop, so the last entry is the equipment.
        seen.insert(drop->back()->ItemID());
      }
    }
    EXPECT_EQ(seen, c.possible) << "level " << c.level;
    if (c.alwaysDrops) {
      EXPECT_EQ(equipment, kDrops) << "level " << c.level;
    }
  }
}

TEST_F(ItemManagerTest, NoEquipmentAboveTheLastPoolLevelOrFromAnEmptyPool) {
  itemtest::Load({{.id = 1, .leiXing = 9, .qlevel = 5}}, {});
  // The one item sits at level 5, so the weapon pool is empty at 1 and 4. No index is drawn from
  // an empty pool, which is why only the level and the category are scripted.
  for (int32_t level : {1, 4}) {
    random.ScriptFloats({kNo, kYes});
    random.ScriptInts({level, 0});
    EXPECT_FALSE(manager().DiaoLuoItem(level).has_value()) << level;
    EXPECT_FALSE(random.HasScript());
  }
  random.ScriptFloats({kNo, kYes});
  // Pool level 100 lies past the last one, 99, so neither a drop nor a shop item comes out of it.
  random.ScriptInts({100, 0});
  EXPECT_FALSE(manager().DiaoLuoItem(105).has_value());
  random.ScriptInts({100, 0});
  EXPECT_EQ(manager().GetNPCItem(105), nullptr);
}

TEST_F(ItemManagerTest, GoldChanceBonusIsCapped) {
  itemtest::Load({{.id = 999, .leiXing = 2000, .counstMax = 99999999}}, {});
  EXPECT_FLOAT_EQ(manager().GaiLv_JinBi(), 0.2f);
  manager().AddGaiLv_JinBi(0.5f);
  // Starting from 0.2, the bonus of 0.5 would give 0.7, but the chance stops at 0.4.
  EXPECT_FLOAT_EQ(manager().GaiLv_JinBi(), 0.4f);
  // A roll equal to the chance still hits, and 0.41 misses.
  random.ScriptFloats({0.4f, kNo});
  EXPECT_TRUE(manager().DiaoLuoItem(10).has_value());
  random.ScriptFloats({0.41f, kNo});
  EXPECT_FALSE(manager().DiaoLuoItem(10).has_value());
  manager().AddGaiLv_JinBi(-1.0f);
  EXPECT_FLOAT_EQ(manager().GaiLv_JinBi(), 0.0f);
  // The chance is held at 0 and not remembered as a debt: without that, adding 0.1 after -1 would
  // still leave it at 0.
  manager().AddGaiLv_JinBi(0.1f);
  EXPECT_FLOAT_EQ(manager().GaiLv_JinBi(), 0.1f);
}

TEST_F(ItemManagerTest, GatheringYieldsOreHerbsOrOnlyGold) {
  itemtest::Load({{.id = 999, .leiXing = 2000, .counstMax = 99999999},
                  {.id = 200000, .leiXing = 2001, .counstMax = 20},
                  {.id = 3101, .leiXing = 2001, .counstMax = 20}},
                 {});
  manager().SetChangJingLevelSource([] { return 12; });
  struct Case {
    int32_t leiXing, id;
    float countRoll;
    int32_t itemID, count;
  };
  // A count roll up to 0.05 doubles the yield to 2. Ore source 100 maps to item 200000, while a
  // herb's ID is the item's own.
  for (const Case& c : {Case{0, 100, 0.05f, 200000, 2}, Case{0, 100, 0.06f, 200000, 1},
                        Case{1, 3101, 0.0f, 3101, 2}, Case{1, 3101, 1.0f, 3101, 1}}) {
    // The first float misses the gold, so the yield is the gathered item alone.
    random.ScriptFloats({kNo, c.countRoll});
    auto yield = manager().DiaoLuoCaiJiItems(c.leiXing, c.id);
    ASSERT_EQ(yield->size(), 1u);
    EXPECT_EQ(yield->at(0)->ItemID(), c.itemID);
    EXPECT_EQ(yield->at(0)->ItemConut(), c.count);
    EXPECT_FALSE(random.HasScript());
  }
  // Fishing gives at most gold, whose amount follows the map's level.
  random.ScriptFloats({kNo, kYes});
  EXPECT_FALSE(manager().DiaoLuoCaiJiItems(2, 1).has_value());
  std::set<int32_t> amounts;
  for (int n = 0; n < 500; ++n) {
    random.ScriptFloats({kYes, kNo});
    auto yield = manager().DiaoLuoCaiJiItems(2, 1);
    ASSERT_EQ(yield->size(), 1u);
    amounts.insert(yield->at(0)->ItemConut());
  }
  // With the map level source returning 12, the amounts run from 1 to 12, and 500 rolls are ample
  // to meet both ends.
  EXPECT_EQ(*amounts.begin(), 1);
  EXPECT_EQ(*amounts.rbegin(), 12);
}

TEST_F(ItemManagerTest, ShopAndCraftQualities) {
  AffixSpec prefix{.id = 1,
                   .zhuiID = 0,
                   .props = {PropSpec{"AddStr", 1, 1}},
                   .categories = {9},
                   .xiYouDuMin = 5};
  itemtest::Load({{.id = 1, .leiXing = 9, .naiJiu = 30, .kongMax = 2}}, {prefix});
  std::vector<ItemQuality> asked;
  manager().SetQualityObserver([&](ItemQuality q) { asked.push_back(q); });
  using Q = ItemQuality;
  struct Case {
    std::initializer_list<float> rolls;
    ItemQuality expected;
  };
  // Shops roll fewer steps than drops: a rare result is final, with no step on to sets or unique,
  // and the third roll chooses between superior and normal, so low does not occur.
  for (const Case& c :
       {Case{{0.1f, 0.05f}, Q::Rare}, Case{{0.1f, 0.06f}, Q::Magic}, Case{{0.2f, 0.71f}, Q::Kong},
        Case{{0.2f, 0.7f, 0.3f}, Q::Superior}, Case{{0.2f, 0.7f, 0.31f}, Q::Noraml}}) {
    asked.clear();
    random.ScriptFloats(c.rolls);
    // Level, category and index; a shop item needs no gold or equipment chance first.
    random.ScriptInts({1, 0, 0});
    ItemPtr item = manager().GetNPCItem(1);
    EXPECT_FALSE(random.HasScript());
    random.ClearScript();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(asked, std::vector<ItemQuality>{c.expected});
    EXPECT_EQ(item->GuiShuID(), static_cast<int32_t>(ItemGuiShu::NPC));
    EXPECT_EQ(item->ItemsData()->DefenseRandom, 100);
    EXPECT_EQ(item->NaiJiu(), 30);
  }

  // A single float is enough here: 0.06 misses rare and gives magic. The table has one prefix and
  // no suffix, so the item ends up with just that prefix.
  random.ScriptFloats({0.06f});
  ItemPtr craft = manager().GetJiaGongItem(1);
  EXPECT_EQ(craft->ItemQualityEnum(), ItemQuality::Magic);
  EXPECT_EQ(craft->ItemAffixes_Q().size(), 1u);
  EXPECT_EQ(craft->NaiJiu(), 30);
}

TEST_F(ItemManagerTest, QualityDistributionOverManySeededDrops) {
  // Nothing is scripted in this test, so gold drops as well and needs its row.
  itemtest::Load({{.id = 999, .leiXing = 2000, .counstMax = 99999999},
                  {.id = 1, .leiXing = 9, .qlevel = 1},
                  {.id = 2, .leiXing = 101, .qlevel = 1}},
                 {});
  std::map<ItemQuality, int> counts;
  manager().SetQualityObserver([&](ItemQuality q) { ++counts[q]; });
  const int kDrops = 100000;
  for (int n = 0; n < kDrops; ++n) manager().DiaoLuoItem(1);
  int total = 0;
  for (const auto& [q, n] : counts) total += n;
  // Equipment chance 0.4, so about 40000 pieces; 1.2 points is beyond six standard
  // deviations of the largest share.
  EXPECT_NEAR(total / static_cast<double>(kDrops), 0.4, 0.012);
  using Q = ItemQuality;
  // Each share is the product of the steps in the scripted test: magic 0.1 * 0.95, rare 0.1 * 0.05
  // * 0.95, sockets 0.9 * 0.3, low 0.9 * 0.7 * 0.7, normal 0.9 * 0.7 * 0.3 * 0.7, superior 0.9 *
  // 0.7 * 0.3 * 0.3.
  for (auto [q, chance] : {std::pair{Q::Magic, 0.095},
                           {Q::Rare, 0.00475},
                           {Q::Kong, 0.27},
                           {Q::Low, 0.441},
                           {Q::Noraml, 0.1323},
                           {Q::Superior, 0.0567}}) {
    EXPECT_NEAR(counts[q] / static_cast<double>(total), chance, 0.012) << static_cast<int>(q);
  }
  // Together they have a chance of 0.1 * 0.05 * 0.05 = 0.00025, about 10 of 40000 pieces, so 60
  // leaves a wide margin.
  EXPECT_LT(counts[Q::Sets] + counts[Q::Unique], 60);
}

}  // namespace
