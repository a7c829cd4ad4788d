/*
 * Checks what PlayerManager::UseItem does to the worn slots, the bag, the belt and the save
 * record. Items enter the bag through Give and are then used; using a worn item takes it off. The
 * result is 0 on success, -1 when there is no room or no slot, -2 when the item cannot be used now
 * and -3 when the two hands would not match. The bag holds at most 80 entries, so many tests fill
 * it to just under or exactly at that limit and expect a refusal to leave things as they were.
 */
#include "PlayerWorld.h"
#include "creatures/Player.h"
#include "player/PlayerManager.h"
#include "save/PlayerDate.h"
#include "hud/PlayerUIXinXi.h"

namespace playertest {
namespace {

constexpr int32_t kMageHat = 1400;  // class 5 only

class ZhuangBeiTest : public PlayerWorld {
 public:
  void SetUp() override {
    // The extra hat row belongs to a class other than the character's, which gives the tests an
    // item that is intact but not usable.
    LoadTables({{.id = kMageHat, .leiXing = 100, .zhuanShuID = 5}});
    Start(1);
  }

  // Puts the item into the bag and uses it from there, so a free entry is needed. The check is an
  // EXPECT, so the item is returned even when the use failed.
  ItemPtr Wear(int32_t id, int32_t side = 0) {
    ItemPtr item = Give(id);
    EXPECT_EQ(PM().UseItem(item, side), 0) << "item " << id;
    return item;
  }

  std::vector<int32_t> BagIds() {
    std::vector<int32_t> ids;
    for (const ItemPtr& item : PM().InventoryList()) ids.push_back(item->ItemID());
    return ids;
  }

  // An empty slot reads as 0, which lets the case tables write an empty hand as a plain number.
  int32_t Id(const ItemPtr& item) { return item ? item->ItemID() : 0; }
};

TEST_F(ZhuangBeiTest, AtEightyEntriesUnequippingIsRefusedButSwappingWorks) {
  ItemPtr helmet = Wear(kHelmet);
  ItemPtr other = Give(kHelmet2);
  // FillInventory counts what is already there, so `other` is one of the 80 entries and no free
  // one is left.
  FillInventory(80);
  EXPECT_EQ(PM().UseItem(helmet, 0), -1);
  EXPECT_EQ(PM().ZhuangBei_Tou(), helmet);

  // A swap needs no free entry: the new helmet leaves the bag as the old one comes in, 80 - 1 + 1
  // = 80.
  EXPECT_EQ(PM().UseItem(other, 0), 0);
  EXPECT_EQ(PM().ZhuangBei_Tou(), other);
  // The save record must point at the data of the item now worn, or a save would bring the old
  // helmet back.
  EXPECT_EQ(PM().GetPlayerDate().ZhuengBei_Tou, other->ItemsData());
  EXPECT_EQ(PM().InventoryList().size(), 80u);
  EXPECT_EQ(PM().InventoryList().back(), helmet);
}

TEST_F(ZhuangBeiTest, ATwoHandedWeaponOverBothHandsNeedsTwoFreeEntries) {
  struct Case {
    int32_t entries;  // inventory entries besides the axe
    int8_t result;
  };
  // The axe's own entry does not count as free. With 78 others the bag holds 79, leaving one free
  // entry for two items, so it is refused although 79 - 1 + 2 would come to 80. With 77 others two
  // entries are free and the swap goes through.
  for (const Case& c : {Case{78, -1}, Case{77, 0}}) {
    SCOPED_TRACE(c.entries);
    StartFresh(1);
    ItemPtr sword = Wear(kSword);
    ItemPtr shield = Wear(kShield);
    ItemPtr axe = Give(kAxe2H);
    // One is added because the axe already lies in the bag and counts towards the total.
    FillInventory(c.entries + 1);
    EXPECT_EQ(PM().UseItem(axe, 0), c.result);
    if (c.result == 0) {
      EXPECT_EQ(PM().ZhuangBei_Shou_L(), axe);
      EXPECT_EQ(PM().ZhuangBei_Shou_R(), nullptr);
      EXPECT_EQ(PM().GetPlayerDate().ZhuangBei_Shou_R, nullptr);
      const auto& bag = PM().InventoryList();
      // The main hand's item goes back first, then the off hand's.
      EXPECT_EQ(bag[bag.size() - 2], sword);
      EXPECT_EQ(bag.back(), shield);
    } else {
      EXPECT_EQ(PM().ZhuangBei_Shou_L(), sword);
      EXPECT_EQ(PM().ZhuangBei_Shou_R(), shield);
      // The axe was the first item given to an empty bag, so finding it at the front shows that
      // the refusal did not take it out and put it back.
      EXPECT_EQ(PM().InventoryList().front(), axe);
      EXPECT_EQ(PM().InventoryList().size(), 79u);
    }
  }
}

TEST_F(ZhuangBeiTest, TheTwoHandsMustHoldWeaponsOfOneKindUnlessOneIsAShield) {
  struct Step {
    int32_t id;
    int32_t side;
  };
  // Side 0 is the main hand and side 1 the off hand. An empty hand is written as 0.
  struct Case {
    const char* name;
    std::vector<Step> worn;  // equipped first, each must succeed
    Step tried;
    int8_t result;
    int32_t main, off;  // what the hands hold afterwards
  };
  // Melee beside ranged gives -3, while a shield goes with either kind. A shield asked for with
  // side 0 still lands in the off hand, so those cases expect it under `off`. A two-handed weapon
  // shares with nothing: whichever comes second puts the other back.
  const Case cases[] = {
      {"melee main hand beside a ranged off hand", {{kThrowing, 1}}, {kSword, 0}, -3, 0, kThrowing},
      {"melee main hand beside a shield", {{kShield, 0}}, {kSword, 0}, 0, kSword, kShield},
      {"ranged main hand beside a holy shield",
       {{kHolyShield, 0}},
       {kThrowing, 0},
       0,
       kThrowing,
       kHolyShield},
      {"ranged off hand beside a melee main hand",
       {{kSword, 0}, {kDagger, 1}},
       {kThrowing, 1},
       -3,
       kSword,
       kDagger},
      {"a melee off hand replaces a melee off hand",
       {{kSword, 0}, {kDagger, 1}},
       {kSword, 1},
       0,
       kSword,
       kSword},
      {"a weapon for the off hand puts a two-handed one back",
       {{kAxe2H, 0}},
       {kDagger, 1},
       0,
       0,
       kDagger},
      {"a shield puts a two-handed weapon back", {{kBow, 0}}, {kShield, 0}, 0, 0, kShield},
      {"a two-handed weapon puts the lone off hand back",
       {{kShield, 0}},
       {kAxe2H, 0},
       0,
       kAxe2H,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new character for each case, so that hands and bag start empty.
    StartFresh(1);
    for (const Step& s : c.worn) Wear(s.id, s.side);
    // Counted before the tried item is given, so a refusal has to leave exactly one entry more:
    // the tried item itself.
    const size_t bagBefore = PM().InventoryList().size();
    ItemPtr tried = Give(c.tried.id);
    EXPECT_EQ(PM().UseItem(tried, c.tried.side), c.result);
    EXPECT_EQ(Id(PM().ZhuangBei_Shou_L()), c.main);
    EXPECT_EQ(Id(PM().ZhuangBei_Shou_R()), c.off);
    // Whatever left the hands is at the end of the bag; a refusal moves nothing.
    if (c.result != 0) {
      EXPECT_EQ(PM().InventoryList().size(), bagBefore + 1);
    }
  }
}

TEST_F(ZhuangBeiTest, RingsTakeTheChosenSideAndCategoriesWithoutASlotAreRefused) {
  ItemPtr left = Wear(kRing, 0);
  ItemPtr right = Wear(kRing, 1);
  ItemPtr another = Give(kRing);
  // The side matters when a ring is put on: side 1 replaces the right ring and leaves the left one
  // alone.
  EXPECT_EQ(PM().UseItem(another, 1), 0);
  EXPECT_EQ(PM().ZhuangBei_JieZhi_L(), left);
  EXPECT_EQ(PM().ZhuangBei_JieZhi_R(), another);
  EXPECT_EQ(PM().InventoryList().back(), right);
  EXPECT_EQ(PM().UseItem(left, 1), 0);  // taking off ignores the side
  EXPECT_EQ(PM().ZhuangBei_JieZhi_L(), nullptr);
  EXPECT_EQ(PM().GetPlayerDate().ZhuangBei_JieZhi_L, nullptr);

  // Gems and ore are valid items but have no slot to go to, which gives -1 and not the -2 of an
  // item that cannot be used now.
  EXPECT_EQ(PM().UseItem(Give(kGem), 0), -1);
  EXPECT_EQ(PM().UseItem(Give(kOre), 0), -1);
}

TEST_F(ZhuangBeiTest, AnItemThatCannotBeUsedNowChangesNothing) {
  // The last argument sets the durability to 0, which makes the helmet unusable.
  ItemPtr broken = Give(kHelmet, 1, {}, 0);
  ItemPtr otherClass = Give(kMageHat);
  for (const ItemPtr& item : {broken, otherClass}) {
    EXPECT_TRUE(item->IsNoUse());
    EXPECT_EQ(PM().UseItem(item, 0), -2);
    EXPECT_EQ(PM().ZhuangBei_Tou(), nullptr);
  }
  EXPECT_EQ(PM().InventoryList().size(), 2u);
}

TEST_F(ZhuangBeiTest, ANarrowerBeltMovesTheLastEntriesToTheBagOrIsRefused) {
  struct Case {
    int32_t otherEntries;  // bag entries besides the new belt
    int8_t result;
  };
  // Three of the five stacks do not fit the narrow belt, so with the old belt four entries enter
  // the bag while the new belt leaves it. With 76 others that is 77 - 1 + 4 = 80, which fits; with
  // 77 it would be 81, so it is refused. Unlike with the two-handed axe, the new belt's own entry
  // counts as room here.
  for (const Case& c : {Case{76, 0}, Case{77, -1}}) {
    SCOPED_TRACE(c.otherEntries);
    StartFresh(1);
    Wear(kBelt6);
    std::vector<ItemPtr> stacks;
    for (int i = 0; i < 5; ++i) {
      stacks.push_back(Give(i % 2 ? kManaPotion : kPotion, 10));  // full: no merging
      ASSERT_EQ(PM().FangRuItem(stacks.back()), 0);
    }
    ItemPtr narrow = Give(kBelt2);
    FillInventory(c.otherEntries + 1);
    EXPECT_EQ(PM().UseItem(narrow, 0), c.result);
    if (c.result == 0) {
      EXPECT_EQ(PM().ZhuangBei_YaoDai(), narrow);
      EXPECT_EQ(PM().YaoDaiItemList(), (std::vector<ItemPtr>{stacks[0], stacks[1]}));
      const auto& bag = PM().InventoryList();
      ASSERT_EQ(bag.size(), 80u);
      // Last belt entry first, then the old belt.
      EXPECT_EQ(
          std::vector<ItemPtr>(bag.end() - 4, bag.end()),
          (std::vector<ItemPtr>{stacks[4], stacks[3], stacks[2], PM().InventoryList().back()}));
      // The old belt was put on without keeping its pointer, so it is recognised by its id.
      EXPECT_EQ(bag.back()->ItemID(), kBelt6);
    } else {
      EXPECT_EQ(PM().ZhuangBei_YaoDai()->ItemID(), kBelt6);
      // A refusal must leave the belt's stacks in the same order, with none moved to the bag
      // beforehand.
      EXPECT_EQ(PM().YaoDaiItemList(), stacks);
      EXPECT_EQ(PM().InventoryList().size(), 78u);
    }
  }
}

TEST_F(ZhuangBeiTest, TakingTheBeltOffTakesItsContentsAlong) {
  ItemPtr belt = Wear(kBelt6);
  ItemPtr potion = Give(kPotion, 3);
  ASSERT_EQ(PM().FangRuItem(potion), 0);
  FillInventory(79);
  EXPECT_EQ(PM().UseItem(belt, 0), -1);  // the belt and its one entry need two
  // Removing one sword brings the bag from 79 to 78 entries, the two free ones that are needed.
  PM().RemoveBeiBaoItem(PM().InventoryList().back());
  EXPECT_EQ(PM().UseItem(belt, 0), 0);
  EXPECT_TRUE(PM().YaoDaiItemList().empty());
  // The record's belt list is cleared to no value at all, which differs from an empty list.
  EXPECT_FALSE(PM().GetPlayerDate().YaoDaiItemDatas.has_value());
  const auto& bag = PM().InventoryList();
  // Here the belt goes in first and its contents follow, the reverse of a swap to a narrower belt.
  EXPECT_EQ(bag[bag.size() - 2], belt);
  EXPECT_EQ(bag.back(), potion);
}

TEST_F(ZhuangBeiTest, EveryUseRefreshesTheCharacterAndTheHud) {
  // The counters are compared with "greater than", so a use may refresh more than once without
  // failing the test.
  const int stats = Character().GetPlayerDateCount();
  const int hp = Character().TongBuHPCount();
  const int belt = HUD().YaoDaiRefreshCount();
  const int wear = HUD().NaiJiuUI().RefreshCount();
  Wear(kHelmet);
  EXPECT_GT(Character().GetPlayerDateCount(), stats);
  EXPECT_GT(Character().TongBuHPCount(), hp);
  EXPECT_GT(HUD().YaoDaiRefreshCount(), belt);
  EXPECT_GT(HUD().NaiJiuUI().RefreshCount(), wear);

  const int statsBefore = Character().GetPlayerDateCount();
  EXPECT_EQ(PM().UseItem(Give(kPotion), 0), 0);
  EXPECT_EQ(Character().GetPlayerDateCount(), statsBefore);  // a potion changes no magic
  EXPECT_EQ(PM().UseItem(Give(kGem), 0), -1);
  EXPECT_GT(Character().GetPlayerDateCount(), statsBefore);  // runs whatever the result
}

TEST_F(ZhuangBeiTest, RemovingAndComparingWornItems) {
  ItemPtr sword = Wear(kSword);
  ItemPtr dagger = Wear(kDagger, 1);
  ItemPtr ring = Wear(kRing, 1);
  ItemPtr helmet = Wear(kHelmet);
  struct Case {
    int32_t id;
    int32_t side;
    int32_t expected;
  };
  // The lookup returns what occupies the slot the item would take on that side: a ring on side 0
  // finds nothing, another helmet finds the worn one, and a gem has no slot. The items come from
  // Make, not Give, so the bag stays empty for the last check.
  for (const Case& c : {Case{kSword, 0, kSword}, Case{kSword, 1, kDagger}, Case{kRing, 0, 0},
                        Case{kRing, 1, kRing}, Case{kHelmet2, 0, kHelmet}, Case{kGem, 0, 0}}) {
    // Joins id and side into one number for the failure message: item 1400 on side 1 reads 14001.
    SCOPED_TRACE(c.id * 10 + c.side);
    EXPECT_EQ(Id(PM().GetDangQianZhuangBei(Make(c.id), c.side)), c.expected);
  }
  // Side 0 would point at the sword in the main hand, but a worn item is found as itself whatever
  // side is asked for.
  EXPECT_EQ(PM().GetDangQianZhuangBei(dagger, 0), dagger);  // a worn item compares to itself

  PM().RemoveZhuangBei(sword);
  EXPECT_EQ(PM().ZhuangBei_Shou_L(), nullptr);
  EXPECT_EQ(PM().GetPlayerDate().ZhuangBei_Shou_L, nullptr);
  // The dagger is still in the off hand, yet with the main hand empty the damage reads 1 to 1.
  EXPECT_EQ(PM().PlayerDamage(), (MinMaxClass{1, 1}));
  EXPECT_TRUE(PM().InventoryList().empty());  // the caller decides where it goes
}

}  // namespace
}  // namespace playertest
