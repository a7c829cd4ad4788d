// A new character's first minutes on the real game: the real start scene, content and fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../core/GameFixture.h"
#include "creatures/CaiJiWuClass.h"
#include "creatures/GuaiWu.h"
#include "creatures/NPC.h"
#include "creatures/Player.h"
#include "data/ExcelDataManager.h"
#include "data/rows/Map.h"
#include "engine/Object.h"
#include "items/ItemEnums.h"
#include "player/PlayerManager.h"
#include "sound/MusicManager.h"
#include "world/ChangJingManager.h"
#include "world/ChuanSongDian.h"

namespace {

class FirstMinutesTest : public GameFixture {
 protected:
  void SetUp() override { config.contentDir = testsupport::RealContent(); }

  // Every way into the map: the character spawn points and the teleports.
  static std::vector<engine::Vec2> WaysIn(ChangJingManager& map) {
    std::vector<engine::Vec2> out;
    for (const auto& [index, p] : map.PlayerPoints()) out.push_back(p);
    for (ChuanSongDian* t : map.GetScene().FindComponents<ChuanSongDian>(true)) {
      out.push_back(t->GetObject().Position());
    }
    return out;
  }

  // Elites and bosses of the map's row that stand near a way in now; `anywhere` counts all.
  static int StrongNearWayIn(ChangJingManager& map, int* anywhere = nullptr) {
    const tables::Map* row = ExcelDataManager::Instance().Get<tables::Map>(map.ChangJingIDValue());
    std::set<int32_t> strong;
    for (const auto& e : row->JingYings()) strong.insert(e.id);
    for (const auto& e : row->Boss()) strong.insert(e.id);
    const std::vector<engine::Vec2> ways = WaysIn(map);
    int near = 0;
    for (GuaiWu* m : map.GuaiFuJi().GetComponentsInChildren<GuaiWu>(false)) {
      if (!strong.count(m->GuaiWuID())) continue;
      if (anywhere) ++*anywhere;
      for (engine::Vec2 w : ways) {
        if ((m->GetObject().Position() - w).Length() < ChangJingManager::kQuietRadius) ++near;
      }
    }
    return near;
  }
};

TEST_F(FirstMinutesTest, ANewCharacterHoldsItsClassWeaponAndHitsWithIt) {
  ASSERT_TRUE(StartIn("Map1", 0));
  PlayerManager& pm = PlayerManager::Instance();
  ASSERT_NE(pm.ZhuangBei_Shou_L(), nullptr);
  EXPECT_EQ(pm.ZhuangBei_Shou_L()->ItemsEData().LeiXing(), static_cast<int32_t>(ItemLeiXing::Jian));
  EXPECT_EQ(pm.ZhuangBei_Shou_L()->NaiJiu(), pm.ZhuangBei_Shou_L()->NaiJiuMax());
  EXPECT_GT(Player::Instance()->DamageMax(), 1) << "no longer bare-handed";
}

// The fields' ways in stay quiet: over the first visit and many replacements no elite or boss
// stands near a spawn point or a teleport, while they still stand further out.
TEST_F(FirstMinutesTest, NoEliteOrBossSpawnsNearAWayIn) {
  for (const char* field : {"Map1", "Map3", "Map2"}) {
    SCOPED_TRACE(field);
    if (std::string(field) == "Map1") {
      ASSERT_TRUE(StartIn(field, 0));
    } else {
      ASSERT_TRUE(EnterMap(field, 0));
    }
    ChangJingManager& map = *ChangJingManager::Instance();
    EXPECT_EQ(StrongNearWayIn(map), 0);
    std::vector<GuaiWu*> all = map.GuaiFuJi().GetComponentsInChildren<GuaiWu>(false);
    int strong = 0;
    for (int round = 0; round < 300; ++round) {
      all[round % all.size()]->GetObject().SetActive(false);  // as a kill hides it
      map.SuiJiShuaGuai();
      all = map.GuaiFuJi().GetComponentsInChildren<GuaiWu>(false);
      EXPECT_EQ(StrongNearWayIn(map, &strong), 0);
    }
    EXPECT_GT(strong, 0) << "elites still spawn away from the ways in";
  }
}

TEST_F(FirstMinutesTest, AFishingSpotWaitsOnEntry) {
  ASSERT_TRUE(StartIn("Map1", 0));
  int fishing = 0;
  for (CaiJiWuClass* c :
       ChangJingManager::Instance()->CaiJiFuJi().GetComponentsInChildren<CaiJiWuClass>(false)) {
    fishing += c->CaiJiLei() == CaiJiLeiXing::DiaoYu;
  }
  EXPECT_EQ(fishing, 1);
}

// Each map plays its own track from its row; a teleport fades into the next map's, and the
// same map entered again keeps its music going.
TEST_F(FirstMinutesTest, MusicFollowsTheMap) {
  ASSERT_TRUE(StartIn("Map0", 0));
  const auto trackOf = [](const char* map) {
    return ExcelDataManager::Instance().Get<tables::Map>(map)->BGM();
  };
  MusicManager* music = MusicManager::Instance();
  ASSERT_NE(music, nullptr);
  ASSERT_NE(trackOf("Map0"), trackOf("Map1"));
  EXPECT_TRUE(RunUntil([&] { return music->CurrentTrack() == trackOf("Map0"); }, 2.0));
  ASSERT_TRUE(EnterMap("Map1", 0));
  EXPECT_TRUE(RunUntil([&] { return music->CurrentTrack() == trackOf("Map1"); }, 2.0));
  ASSERT_TRUE(EnterMap("Map1", 0));
  StepFrames(Runtime(), 90);
  EXPECT_EQ(music->CurrentTrack(), trackOf("Map1"));
}

// The town's blacksmith keeps its stock between visits, a purchase stays gone, and once the
// character reaches a higher band of levels the stock is rolled again at that band.
TEST_F(FirstMinutesTest, TheBlacksmithsStockIsKeptAndKeepsUpWithTheCharacter) {
  ASSERT_TRUE(StartIn("Map0", 0));
  const auto smith = [] {
    for (NPC* n : ChangJingManager::Instance()->AllNPC()) {
      if (n->IsGongNeng() && !n->XieDaiItemsList().empty()) return n;
    }
    return static_cast<NPC*>(nullptr);
  };
  const auto ids = [](const NPC& n) {
    std::vector<ItemsData> out;
    for (const ItemPtr& i : n.XieDaiItemsList()) out.push_back(*i->ItemsData());
    return out;
  };
  ASSERT_NE(smith(), nullptr);
  NPC* first = smith();
  first->GouMaiItem(first->XieDaiItemsList().front());
  const std::vector<ItemsData> seen = ids(*first);
  const int32_t qLevel = first->XieDaiItemsList().front()->ItemsEData().Qlevel();
  ASSERT_TRUE(EnterMap("Map1", 0));
  ASSERT_TRUE(EnterMap("Map0", 0));
  ASSERT_NE(smith(), nullptr);
  EXPECT_EQ(ids(*smith()), seen) << "the same stock, less what was bought";

  PlayerManager::Instance().GetPlayerDate().SetPlayerLevel(12);
  ASSERT_TRUE(EnterMap("Map1", 0));
  ASSERT_TRUE(EnterMap("Map0", 0));
  ASSERT_NE(smith(), nullptr);
  EXPECT_NE(ids(*smith()), seen);
  int32_t top = 0;
  for (const ItemPtr& i : smith()->XieDaiItemsList()) top = std::max(top, i->ItemsEData().Qlevel());
  EXPECT_GT(top, std::max(qLevel, 5)) << "stock of the character's band, above the town's level";
}

}  // namespace
