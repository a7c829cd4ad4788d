/*
 * Checks that a character comes back from the save store as it was. The first test builds up
 * equipment, belt, levels and spent points, saves, and compares a snapshot taken before a restart
 * with one taken after. The second makes no explicit save, so it shows that inventory and belt
 * changes reach the store by themselves. Restart replaces the player manager, so items must be
 * fetched again through PM() afterwards.
 */
#include "PlayerWorld.h"
#include "engine/Random.h"
#include "player/PlayerManager.h"
#include "save/DataManager.h"
#include "save/PlayerDate.h"

namespace playertest {
namespace {

enum Affix : int32_t { kAddStr5 = 1, kAddDex4, kLight3, kAddHP20, kTakeDefense10, kTakeDamage25 };

// Everything a player would notice after a restart.
struct Snapshot {
  // Take fills these fields by position, so a new one must be added at the same place in both. The
  // defaulted comparison then covers it too.
  int32_t level, points, gold, str, dex, vit, ene, defense, block, rating;
  int64_t exp, hp, mp, hpMax, mpMax;
  MinMaxClass damage;
  float view, radius, speed, heHong;
  std::vector<ItemsData> slots, belt, bag;

  bool operator==(const Snapshot&) const = default;
};

// Copies the records by value, so later changes to the live items do not alter a snapshot, and
// items are compared by content. An empty slot becomes a default record, which keeps the slot
// positions aligned.
std::vector<ItemsData> Records(const std::vector<ItemPtr>& items) {
  std::vector<ItemsData> out;
  for (const ItemPtr& item : items) out.push_back(item ? *item->ItemsData() : ItemsData{});
  return out;
}

Snapshot Take(const PlayerManager& p) {
  std::vector<ItemPtr> slots;
  for (int32_t s = 0; s < 12; ++s) slots.push_back(p.Slot(static_cast<ZhuangBeiBuWei>(s)));
  return {p.PlayerLevel(),
          p.ShengYuDian(),
          p.PlayerJinBi(),
          p.PlayerStr(),
          p.PlayerDex(),
          p.PlayerVit(),
          p.PlayerEne(),
          p.PlayerDefense(),
          p.PlayerBlock(),
          p.PlayerAttackRating(),
          p.PlayerEXP(),
          p.PlayerHP(),
          p.PlayerMP(),
          p.PlayerHPMax(),
          p.PlayerMPMax(),
          p.PlayerDamage(),
          p.ShiYeFanWei(),
          p.DamageFanWei(),
          p.DamageSpeed(),
          p.HeHongFloat(),
          Records(slots),
          Records(p.YaoDaiItemList()),
          Records(p.InventoryList())};
}

class RoundTripTest : public PlayerWorld {
 public:
  void SetUp() override {
    LoadTables({}, {{kAddStr5, "AddStr", 5},
                    {kAddDex4, "AddDex", 4},
                    {kLight3, "AddLightRadius", 3},
                    {kAddHP20, "AddHP", 20},
                    {kTakeDefense10, "TakeDefense", 10, 0, "Take"},
                    {kTakeDamage25, "TakeDamage", 25, 0, "Take"}});
  }

  // A failed ASSERT leaves this helper but not the calling test, which goes on with the item
  // missing.
  void Wear(int32_t id, int32_t side = 0, std::vector<int32_t> prefixes = {}) {
    ASSERT_EQ(PM().UseItem(Give(id, 1, std::move(prefixes)), side), 0) << "item " << id;
  }
};

TEST_F(RoundTripTest, AFullSetABeltLevelsAndPointsSurviveARestart) {
  Start(1);
  Wear(kSword, 0, {kTakeDamage25});
  Wear(kShield);
  Wear(kHelmet, 0, {kTakeDefense10});
  Wear(kArmour, 0, {kAddHP20});
  Wear(kGloves);
  Wear(kBoots);
  Wear(kBelt6);
  Wear(kAmulet, 0, {kLight3});
  Wear(kRing, 0, {kAddStr5});
  Wear(kRing, 1, {kAddDex4});
  Wear(kPet);
  Wear(kMount);
  // Twelve items were put on, one for each slot, so an empty slot means that one was refused or
  // replaced another.
  for (int32_t s = 0; s < 12; ++s) {
    ASSERT_NE(PM().Slot(static_cast<ZhuangBeiBuWei>(s)), nullptr) << "slot " << s;
  }

  // This stack moves to the belt, so the three potions given later form their own entry in the
  // inventory, even though 6 + 3 would fit in one stack of 10.
  ItemPtr potions = Give(kPotion, 6);
  ASSERT_EQ(PM().FangRuItem(potions), 0);
  ASSERT_EQ(PM().FangRuItem(Give(kManaPotion, 4)), 0);
  Give(kPotion, 3);
  Give(kOre, 7);
  // Makes room for the potion's 30 points, which the maximum could otherwise cut short.
  PM().RemoveHP(40);
  const int64_t hurt = PM().PlayerHP();
  ASSERT_EQ(PM().UseItem(potions, 0), 0);
  EXPECT_EQ(PM().PlayerHP(), hurt + 30);
  EXPECT_EQ(potions->ItemConut(), 5);

  // Level 1 needs 100 and level 2 needs 200, so 250 more leaves 50 at level 3. Two level-ups give
  // 5 points each.
  PM().AddEXP(100);
  PM().AddEXP(250);
  ASSERT_EQ(PM().PlayerLevel(), 3);
  ASSERT_EQ(PM().PlayerEXP(), 50);
  ASSERT_EQ(PM().ShengYuDian(), 10);
  // Spends 4 + 3 + 2 + 1 points, which uses up all ten.
  PM().AddShuXingDian(101, 4);
  PM().AddShuXingDian(212, 3);
  PM().AddShuXingDian(232, 2);
  PM().AddShuXingDian(323, 1);
  engine::Random::Shared().ScriptInts({0});
  PM().XiaoHaoNaiJiu();  // a worn point of durability is saved too
  PM().SetHeYao(0, 0.35f);
  PM().AddJinBi(123);
  PM().RemoveHP(7);  // current HP changes only in memory until the next save
  DataManager::Instance().SaveGameDate();

  const Snapshot before = Take(PM());
  EXPECT_EQ(before.points, 0);
  EXPECT_EQ(before.belt.size(), 2u);
  EXPECT_EQ(before.bag.size(), 2u);

  Restart();
  const Snapshot after = Take(PM());
  EXPECT_TRUE(after == before);
  // The comparison above already covers these fields. Checking some of them singly shows which
  // part differs when it fails.
  EXPECT_EQ(after.damage, before.damage);
  EXPECT_EQ(after.defense, before.defense);
  EXPECT_EQ(after.hpMax, before.hpMax);
  EXPECT_EQ(after.slots, before.slots);
  EXPECT_EQ(after.belt, before.belt);
  EXPECT_EQ(after.bag, before.bag);
  EXPECT_FALSE(DataManager::Instance().GetGameDate().IsZuoBi);
}

TEST_F(RoundTripTest, EveryInventoryChangeIsSavedAtOnce) {
  Start(1);
  Wear(kBelt6);
  ItemPtr potions = Give(kPotion, 4);
  ASSERT_EQ(PM().FangRuItem(potions), 0);
  Give(kOre, 5);
  PM().RemoveBeiBaoItem(kOre, 2);
  Restart();  // no explicit save
  ASSERT_NE(PM().ZhuangBei_YaoDai(), nullptr);
  ASSERT_EQ(PM().YaoDaiItemList().size(), 1u);
  EXPECT_EQ(PM().YaoDaiItemList()[0]->ItemConut(), 4);
  ASSERT_EQ(PM().InventoryList().size(), 1u);
  EXPECT_EQ(PM().InventoryList()[0]->ItemConut(), 3);

  // The call that moves an inventory item to the belt also moves a belt item back, so the potions
  // join the three ore in the inventory as a second entry.
  ASSERT_EQ(PM().FangRuItem(PM().YaoDaiItemList()[0]), 0);
  Restart();
  EXPECT_TRUE(PM().YaoDaiItemList().empty());
  EXPECT_EQ(PM().InventoryList().size(), 2u);
}

}  // namespace
}  // namespace playertest
