/*
 * Tests how worn equipment loses durability and is repaired, through PlayerManager on a level 1
 * character. Wear puts an item in the inventory and equips it; XiaoHaoNaiJiu then makes one wear
 * roll, which takes at most one point from a single worn item. Scripted integers decide whether a
 * roll wears anything, so a script is set before each call. Results are read from the items, the
 * slots' QuanZhong, the gold and the UI refresh counts.
 */
#include <map>

#include "PlayerWorld.h"
#include "engine/Random.h"
#include "player/PlayerManager.h"
#include "hud/BeiBaoUI.h"
#include "hud/PlayerUIXinXi.h"

namespace playertest {
namespace {

class NaiJiuTest : public PlayerWorld {
 public:
  void SetUp() override {
    LoadTables();
    Start(1);
  }

  // A negative naiJiu means full durability. The item is returned even when UseItem fails, but the
  // test is then marked as failed.
  ItemPtr Wear(int32_t id, int32_t naiJiu = -1) {
    ItemPtr item = Give(id, 1, {}, naiJiu);
    EXPECT_EQ(PM().UseItem(item, 0), 0) << "item " << id;
    return item;
  }
};

TEST_F(NaiJiuTest, WearPicksTheHeaviestSlotAndStartsItAgain) {
  struct Roll {
    int32_t loser;                       // item row that loses a point
    std::map<int32_t, int32_t> weights;  // slot weights after the roll, by worn row
  };
  struct Case {
    const char* name;
    std::vector<int32_t> worn;
    std::vector<Roll> rolls;
  };
  // Each wearing roll adds a slot's own step to its weight, 3 for gloves and helmet, 4 for boots
  // and belt; the heaviest slot then loses the point and returns to 0. Gloves and boots go 3 and 4
  // (boots lose), 6 and 4 (gloves lose), 3 and 8 (boots lose).
  const Case cases[] = {
      {"gloves and boots",
       {kGloves, kBoots},
       {{kBoots, {{kGloves, 3}, {kBoots, 0}}},
        {kGloves, {{kGloves, 0}, {kBoots, 4}}},
        {kBoots, {{kGloves, 3}, {kBoots, 0}}}}},
      {"helmet, belt and boots: the first of two heaviest",
       {kHelmet, kBelt6, kBoots},
       {{kBelt6, {{kHelmet, 3}, {kBelt6, 0}, {kBoots, 4}}},
        {kBoots, {{kHelmet, 6}, {kBelt6, 4}, {kBoots, 0}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartFresh(1);
    std::map<int32_t, ItemPtr> worn;
    std::map<int32_t, int32_t> expected;
    for (int32_t id : c.worn) {
      worn[id] = Wear(id);
      expected[id] = worn[id]->NaiJiu();
    }
    auto weight = [&](int32_t id) {
      switch (id) {
        case kHelmet:
          return PM().QuanZhong_Tou().QuanZhong;
        case kBelt6:
          return PM().QuanZhong_YaoDai().QuanZhong;
        case kGloves:
          return PM().QuanZhong_ShouTao().QuanZhong;
        // Boots are the default, so a new item in cases needs its own label here or it reads the
        // boots' weight.
        default:
          return PM().QuanZhong_XieZi().QuanZhong;
      }
    };
    for (const Roll& r : c.rolls) {
      // 11 and 10 lie on either side of the limit. Had the 11 moved the weights, gloves would
      // stand at 6 after the first pair, not 3.
      engine::Random::Shared().ScriptInts({11});  // above 10: no wear at all
      PM().XiaoHaoNaiJiu();
      engine::Random::Shared().ScriptInts({10});
      PM().XiaoHaoNaiJiu();
      --expected[r.loser];
      for (const auto& [id, item] : worn) EXPECT_EQ(item->NaiJiu(), expected[id]) << id;
      for (const auto& [id, w] : r.weights) EXPECT_EQ(weight(id), w) << id;
    }
  }
}

TEST_F(NaiJiuTest, WeightsBelongToTheSlotAndSkipBrokenItemsAndNonShields) {
  Wear(kGloves);
  Wear(kBoots);
  engine::Random::Shared().ScriptInts({0});
  PM().XiaoHaoNaiJiu();  // boots 4 against gloves 3
  ItemPtr fresh = Give(kGloves);
  ASSERT_EQ(PM().UseItem(fresh, 0), 0);
  engine::Random::Shared().ScriptInts({0});
  PM().XiaoHaoNaiJiu();  // the new gloves carry on from the slot's 3: 6 against 4
  EXPECT_EQ(fresh->NaiJiu(), fresh->NaiJiuMax() - 1);

  ItemPtr helmet = Wear(kHelmet);
  helmet->ItemsData()->NaiJiu = 0;
  ASSERT_EQ(PM().UseItem(Give(kDagger), 1), 0);  // a weapon in the off hand is not a shield
  // Gloves go from 0 to 3 and boots from 4 to 8, so the boots pay and the gloves' 3 remains.
  engine::Random::Shared().ScriptInts({0});
  PM().XiaoHaoNaiJiu();
  EXPECT_EQ(PM().QuanZhong_Tou().QuanZhong, 0);
  EXPECT_EQ(PM().QuanZhong_Dun().QuanZhong, 0);
  EXPECT_EQ(PM().QuanZhong_ShouTao().QuanZhong, 3);
  EXPECT_EQ(helmet->NaiJiu(), 0);
}

TEST_F(NaiJiuTest, WearRedrawsTheWarningAndTheOpenPanel) {
  Wear(kHelmet);
  const int warning = HUD().NaiJiuUI().RefreshCount();
  engine::Random::Shared().ScriptInts({0});
  PM().XiaoHaoNaiJiu();
  EXPECT_EQ(Bag().RefreshCount(), 0);  // closed
  EXPECT_GT(HUD().NaiJiuUI().RefreshCount(), warning);
  Bag().GetObject().SetActive(true);
  engine::Random::Shared().ScriptInts({0});
  PM().XiaoHaoNaiJiu();
  // One redraw in all, so opening the panel did not add its own.
  EXPECT_EQ(Bag().RefreshCount(), 1);
}

TEST_F(NaiJiuTest, DeathHalvesArmourAndHandsButSparesJewelleryAndMounts) {
  ItemPtr helmet = Wear(kHelmet);
  ItemPtr sword = Wear(kSword);
  ItemPtr shield = Wear(kShield);
  // An odd value shows the rounding: half of 9 becomes 4.
  ItemPtr boots = Wear(kBoots, 9);
  ItemPtr mount = Wear(kMount);
  PM().ZhuangBeiNaiJiuHalf();
  EXPECT_EQ(helmet->NaiJiu(), 10);
  EXPECT_EQ(sword->NaiJiu(), 15);
  EXPECT_EQ(shield->NaiJiu(), 15);
  EXPECT_EQ(boots->NaiJiu(), 4);
  EXPECT_EQ(mount->NaiJiu(), mount->NaiJiuMax());
}

TEST_F(NaiJiuTest, RepairingEverythingNeedsTheWholeSum) {
  ItemPtr helmet = Wear(kHelmet, 10);  // price 60 over 20 points: 30 for the missing half
  ItemPtr shield = Wear(kShield, 15);  // price 60 over 30 points: 30 for the missing half
  Wear(kMount, 1);                     // not part of the repair
  const int32_t total = PM().GetAllXiuLiJiaGe();
  ASSERT_EQ(total, 60);
  // 59 gold would cover either piece at 30, but the repair is all or nothing: no item changes and
  // no gold leaves.
  PM().AddJinBi(total - 1);
  EXPECT_FALSE(PM().XiuLiAllZhuangBei());
  EXPECT_EQ(helmet->NaiJiu(), 10);
  EXPECT_EQ(PM().PlayerJinBi(), total - 1);

  PM().AddJinBi(1);
  EXPECT_TRUE(PM().XiuLiAllZhuangBei());
  EXPECT_EQ(helmet->NaiJiu(), helmet->NaiJiuMax());
  EXPECT_EQ(shield->NaiJiu(), shield->NaiJiuMax());
  EXPECT_EQ(PM().PlayerJinBi(), 0);
}

}  // namespace
}  // namespace playertest
