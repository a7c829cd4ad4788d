/*
 * Tests how items move between the bag, the belt, the purse and the pet food slot. PlayerManager
 * works on lists of live items, while PlayerDate holds the arrays of records that get saved; both
 * have to change together, which ExpectMirrored checks after most moves. Stacks fill up before a
 * new entry is used, so one call can move part of a stack and still report failure. Belt moves
 * need a belt put on with UseItem first.
 */
#include <functional>

#include "PlayerWorld.h"
#include "player/PlayerManager.h"
#include "save/DataManager.h"
#include "save/PlayerDate.h"

namespace playertest {
namespace {

class BeiBaoTest : public PlayerWorld {
 public:
  void SetUp() override {
    LoadTables();
    Start(1);
  }

  // The record arrays hold exactly the lists' records, in order.
  void ExpectMirrored() {
    const PlayerDate& d = PM().GetPlayerDate();
    // An ASSERT here leaves just this helper, which is enough to keep the loop below from indexing
    // past the shorter side.
    ASSERT_EQ(d.BeiBaoDatas.size(), PM().InventoryList().size());
    for (size_t i = 0; i < d.BeiBaoDatas.size(); ++i) {
      // Compares pointers, not contents: list and array must share one record, or a later change
      // to the item would not reach the save.
      EXPECT_EQ(d.BeiBaoDatas[i], PM().InventoryList()[i]->ItemsData()) << "entry " << i;
    }
    // An empty belt is stored as an absent array, not as an array of size 0.
    ASSERT_EQ(d.YaoDaiItemDatas.has_value(), !PM().YaoDaiItemList().empty());
    if (!d.YaoDaiItemDatas) return;
    ASSERT_EQ(d.YaoDaiItemDatas->size(), PM().YaoDaiItemList().size());
    for (size_t i = 0; i < d.YaoDaiItemDatas->size(); ++i) {
      EXPECT_EQ((*d.YaoDaiItemDatas)[i], PM().YaoDaiItemList()[i]->ItemsData()) << "belt " << i;
    }
  }

  std::vector<int32_t> Counts(const std::vector<ItemPtr>& list) {
    std::vector<int32_t> out;
    for (const ItemPtr& item : list) out.push_back(item->ItemConut());
    return out;
  }
};

TEST_F(BeiBaoTest, PickUpsAtTheEdgeOfAFullInventory) {
  // The bag holds 80 entries and a potion stack 10. With 8 in the stack and 5 picked up, 2 fit and
  // 3 are left: they take the 80th entry if one is free, otherwise they stay with the picked item
  // and the call returns false.
  struct Case {
    const char* name;
    int32_t entries;     // inventory entries before, the first a potion stack of `stack`
    int32_t stack;       // 0: no potion stack
    int32_t incomingId;  // what is picked up
    int32_t incoming;
    bool result;
    int32_t entriesAfter, stackAfter, rest;
  };
  const Case cases[] = {
      {"a new sword fills the 80th entry", 79, 0, kSword, 1, true, 80, 0, 1},
      {"a new sword at 80 entries is refused", 80, 0, kSword, 1, false, 80, 0, 1},
      {"potions that fit the existing stack at 80 entries", 80, 5, kPotion, 5, true, 80, 10, 0},
      {"potions that only partly fit keep the rest", 80, 8, kPotion, 5, false, 80, 10, 3},
      {"potions beyond the stack take a new entry", 79, 8, kPotion, 5, true, 80, 10, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartFresh(1);
    ItemPtr stack = c.stack > 0 ? Give(kPotion, c.stack) : nullptr;
    FillInventory(c.entries);
    ItemPtr picked = Make(c.incomingId, c.incoming);
    // Starts without an owner, so an owner of 1 afterwards can only come from entering the bag.
    picked->SetGuiShu(0);
    EXPECT_EQ(PM().AddBeiBaoItem(picked), c.result);
    EXPECT_EQ(static_cast<int32_t>(PM().InventoryList().size()), c.entriesAfter);
    if (stack) {
      EXPECT_EQ(stack->ItemConut(), c.stackAfter);
    }
    EXPECT_EQ(picked->ItemConut(), c.rest);
    const bool entered = std::find(PM().InventoryList().begin(), PM().InventoryList().end(),
                                   picked) != PM().InventoryList().end();
    // Potions swallowed whole by an existing stack never become an entry, so their item keeps
    // owner 0 although the call succeeded.
    EXPECT_EQ(picked->GuiShuID(), entered ? 1 : 0);
    ExpectMirrored();
  }
}

TEST_F(BeiBaoTest, GoldAndExperienceGoToThePurseAndTheLevel) {
  // Ids 999 and 998 are gold and experience: the amount goes to the player's totals and no bag
  // entry is made. 30 experience stays below the 100 that level 1 needs.
  EXPECT_TRUE(PM().AddBeiBaoItem(Make(999, 50)));
  EXPECT_TRUE(PM().AddBeiBaoItem(Make(998, 30)));
  EXPECT_TRUE(PM().AddBeiBaoItem(Make(999, 7)));
  EXPECT_TRUE(PM().InventoryList().empty());
  EXPECT_EQ(PM().PlayerJinBi(), 57);
  EXPECT_EQ(PM().PlayerEXP(), 30);
  // The statistic counts only gold added to an empty purse.
  EXPECT_EQ(DataManager::Instance().GetGameDate().GameTongJiDate.JinBiZongConst, 50);
  // Removing by id 999 spends from the purse, 57 - 20 = 37, and IsGou accepts exactly that amount.
  PM().RemoveBeiBaoItem(999, 20);
  EXPECT_EQ(PM().PlayerJinBi(), 37);
  EXPECT_TRUE(PM().IsGou(999, 37));
  EXPECT_FALSE(PM().IsGou(999, 38));
}

TEST_F(BeiBaoTest, RemovingAndCountingByIdWalkTheStacksInOrder) {
  ItemPtr a = Give(kOre, 20);
  Give(kSword);
  ItemPtr b = Give(kOre, 20);
  ItemPtr c = Give(kOre, 5);
  // 25 empties the first stack of 20 and takes 5 from the next, leaving 15. The sword in between
  // is skipped and the last stack of 5 is not reached.
  PM().RemoveBeiBaoItem(kOre, 25);
  EXPECT_EQ(Counts(PM().InventoryList()), (std::vector<int32_t>{1, 15, 5}));
  EXPECT_TRUE(PM().IsGou(kOre, 20));
  EXPECT_FALSE(PM().IsGou(kOre, 21));
  EXPECT_FALSE(PM().IsGou(kPotion, 1));
  ExpectMirrored();

  PM().RemoveBeiBaoItem(kOre, 99);  // too few: every stack of that kind goes
  ASSERT_EQ(PM().InventoryList().size(), 1u);
  EXPECT_EQ(PM().InventoryList()[0]->ItemID(), kSword);

  // Holds its own reference, so the item outlives its removal from the list and its cleared owner
  // can still be read.
  ItemPtr sword = PM().InventoryList()[0];
  PM().RemoveBeiBaoItem(sword);
  EXPECT_TRUE(PM().InventoryList().empty());
  EXPECT_EQ(sword->GuiShuID(), 0);
  ExpectMirrored();
}

// The result tells the cases apart: 0 moved, -1 no cell for the rest, -2 not a consumable, -3 no
// belt worn. A result of -1 does not mean nothing happened: with {10, 8} in a two-cell belt, 2 of
// the 5 potions top up the second stack and 3 stay in the bag.
TEST_F(BeiBaoTest, FangRuItemMovesConsumablesBetweenBagAndBelt) {
  struct Case {
    const char* name;
    int32_t belt;                     // 0 none, else the belt row worn
    std::vector<int32_t> beltStacks;  // potion stacks in the belt before
    int32_t bagStack;                 // the bag potion stack put in (0: an ore instead)
    int8_t result;
    std::vector<int32_t> beltAfter;
    bool bagStackStays;
  };
  const Case cases[] = {
      {"into an empty belt", kBelt6, {}, 5, 0, {5}, false},
      {"merged whole into a stack with room", kBelt6, {5}, 5, 0, {10}, false},
      {"tops a stack up, the rest takes a cell", kBelt6, {7}, 5, 0, {10, 2}, false},
      {"a full belt refuses the rest after topping up", kBelt2, {10, 8}, 5, -1, {10, 10}, true},
      {"not a consumable", kBelt6, {}, 0, -2, {}, true},
      {"no belt worn", 0, {}, 5, -3, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartFresh(1);
    // The belt goes on first, since without one the moves below would return -3.
    if (c.belt) {
      ASSERT_EQ(PM().UseItem(Give(c.belt), 0), 0);
    }
    // Every stack is moved before the next is given; two potion stacks in the bag at once would
    // merge there.
    for (int32_t n : c.beltStacks) ASSERT_EQ(PM().FangRuItem(Give(kPotion, n)), 0);
    ItemPtr put = c.bagStack > 0 ? Give(kPotion, c.bagStack) : Give(kOre, 3);
    EXPECT_EQ(PM().FangRuItem(put), c.result);
    EXPECT_EQ(Counts(PM().YaoDaiItemList()), c.beltAfter);
    const bool inBag = std::find(PM().InventoryList().begin(), PM().InventoryList().end(), put) !=
                       PM().InventoryList().end();
    EXPECT_EQ(inBag, c.bagStackStays);
    ExpectMirrored();
  }
}

TEST_F(BeiBaoTest, TakingABeltEntryOutNeedsRoomInTheBag) {
  ASSERT_EQ(PM().UseItem(Give(kBelt6), 0), 0);
  ItemPtr first = Give(kPotion, 4);
  ItemPtr second = Give(kManaPotion, 4);
  ASSERT_EQ(PM().FangRuItem(first), 0);
  ASSERT_EQ(PM().FangRuItem(second), 0);
  // The two belt potions do not count towards the 80 bag entries, so the bag is full while the
  // belt still holds both.
  FillInventory(80);
  // For an item already in the belt the same call works the other way and puts it back into the
  // bag; 1 means the bag had no room.
  EXPECT_EQ(PM().FangRuItem(first), 1);  // no stack to join, no free entry
  EXPECT_EQ(PM().YaoDaiItemList(), (std::vector<ItemPtr>{first, second}));  // same place

  // Frees one entry, and the returning potion then becomes the last one in the bag.
  PM().RemoveBeiBaoItem(PM().InventoryList().back());
  EXPECT_EQ(PM().FangRuItem(first), 0);
  EXPECT_EQ(PM().YaoDaiItemList(), (std::vector<ItemPtr>{second}));
  EXPECT_EQ(PM().InventoryList().back(), first);
  ExpectMirrored();
}

TEST_F(BeiBaoTest, PotionsComeFromTheBeltEntryOrTheBag) {
  ASSERT_EQ(PM().UseItem(Give(kBelt6), 0), 0);
  ItemPtr belt = Give(kPotion, 3);
  ASSERT_EQ(PM().FangRuItem(belt), 0);
  ItemPtr bag = Give(kPotion, 5);
  ItemPtr mana = Give(kManaPotion, 2);
  // Both values are lowered so that a drink shows: a potion heals 30, taking 10 to 40, and the
  // next would reach 70 but stops at 55.
  PM().GetPlayerDate().SetPlayerHP(10);
  PM().GetPlayerDate().SetPlayerMP(0);

  // A belt entry is used up from its own stack, although the bag holds the same potion.
  EXPECT_EQ(PM().UseItem(belt, 0), 0);
  EXPECT_EQ(PM().PlayerHP(), 40);
  EXPECT_EQ(belt->ItemConut(), 2);
  EXPECT_EQ(bag->ItemConut(), 5);

  EXPECT_EQ(PM().UseItem(bag, 0), 0);
  EXPECT_EQ(PM().PlayerHP(), 55);  // healing stops at the maximum
  EXPECT_EQ(bag->ItemConut(), 4);
  EXPECT_EQ(belt->ItemConut(), 2);

  EXPECT_EQ(PM().UseItem(mana, 0), 0);
  EXPECT_EQ(PM().PlayerMP(), 10);
  EXPECT_EQ(mana->ItemConut(), 1);

  // Health is already full here, yet both potions are consumed, which brings the stack of 3 to
  // zero.
  EXPECT_EQ(PM().UseItem(belt, 0), 0);
  EXPECT_EQ(PM().UseItem(belt, 0), 0);
  EXPECT_TRUE(PM().YaoDaiItemList().empty());  // the emptied entry leaves the belt
  ExpectMirrored();
}

// Within the bag the stack passed in only names the kind: the potion is taken from the first stack
// of that id, unlike in the belt.
TEST_F(BeiBaoTest, UsingALaterBagStackTakesFromTheFirst) {
  ItemPtr first = Give(kPotion, 10);
  ItemPtr second = Give(kPotion, 3);  // the first is full: a stack of its own
  PM().GetPlayerDate().SetPlayerHP(1);
  EXPECT_EQ(PM().UseItem(second, 0), 0);
  EXPECT_EQ(first->ItemConut(), 9);
  EXPECT_EQ(second->ItemConut(), 3);
}

TEST_F(BeiBaoTest, EmptyStacksInTheRecordAreDroppedOnLoading) {
  ASSERT_EQ(PM().UseItem(Give(kBelt6), 0), 0);
  ASSERT_EQ(PM().FangRuItem(Give(kPotion, 2)), 0);
  Give(kOre, 4);
  PlayerDate& d = PM().GetPlayerDate();
  // A copy of the ore record, so setting its amount to 0 leaves the real stack of 4 alone.
  auto empty = std::make_shared<ItemsData>(*d.BeiBaoDatas[0]);
  empty->ShuLiang = 0;
  d.BeiBaoDatas.push_back(empty);
  d.YaoDaiItemDatas->push_back(empty);
  // Saves the edited record directly; the zero stacks exist only in the arrays, not in the live
  // lists.
  DataManager::Instance().SaveGameDate();

  Restart();
  EXPECT_EQ(Counts(PM().InventoryList()), (std::vector<int32_t>{4}));
  EXPECT_EQ(Counts(PM().YaoDaiItemList()), (std::vector<int32_t>{2}));
  // Writes the arrays anew from the lists, after which the empty bag record is gone from the
  // player's record too.
  PM().TongBuYaoDaiBeiBaoData();
  EXPECT_EQ(PM().GetPlayerDate().BeiBaoDatas.size(), 1u);
}

// The slot compares categories, not item ids: a mana potion joins a health potion stack and raises
// its count. Items come from Make and never enter the bag. At 9 of 10 only 1 of 4 more fits, so
// the call returns false with 3 left over.
TEST_F(BeiBaoTest, PetFoodSlotTakesOneKindUpToItsStack) {
  ItemPtr food = Make(kPotion, 6);
  EXPECT_TRUE(PM().FangRuShiWu(food));
  EXPECT_FALSE(PM().FangRuShiWu(Make(kOre, 1)));  // another category
  ItemPtr more = Make(kManaPotion, 3);            // same category
  EXPECT_TRUE(PM().FangRuShiWu(more));
  EXPECT_EQ(food->ItemConut(), 9);
  ItemPtr tooMany = Make(kPotion, 4);
  EXPECT_FALSE(PM().FangRuShiWu(tooMany));
  EXPECT_EQ(food->ItemConut(), 10);
  EXPECT_EQ(tooMany->ItemConut(), 3);

  PM().UseShiWu(food);
  EXPECT_EQ(food->ItemConut(), 9);
  // Dropping needs the very item that lies in the slot; another item of the same id changes
  // nothing.
  PM().DiuQiShiWu(tooMany);  // not the slot's item
  EXPECT_EQ(PM().ChongWuShiDai(), food);
  PM().DiuQiShiWu(food);
  EXPECT_EQ(PM().ChongWuShiDai(), nullptr);
}

}  // namespace
}  // namespace playertest
