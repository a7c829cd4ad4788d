/*
 * Checks the manager of a map: what it reads from its sheet row, what it spawns at the markers,
 * and how monsters, shots and drops go through the pool. A test makes a map, places markers and
 * runs a frame so that they register; only then does entering the map fill it. Spawned things are
 * looked up under the parent object for their kind. The last test covers the periodic spawner,
 * which needs no map.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "creatures/CaiJiWuClass.h"
#include "creatures/DiaoLuoItem.h"
#include "creatures/FeiXingWu.h"
#include "creatures/GuaiWu.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "world/ChangJingManager.h"
#include "world/ChuaXinDian.h"
#include "pool/PoolManager.h"

namespace {

// A CSV table whose list cells hold JSON, so each inner quote is doubled. Map1 has one entry in
// every list but the boss; Map2 starts its monster list with a weight of 0.
const char* kSheet =
    "ID,Level,Guais,JingYings,Boss,Cao,Kuang,Yu\n"
    "Map0,1,[],[],[],[],[],[]\n"
    "Map1,4,\"[{\"\"id\"\":2,\"\"q\"\":1}]\",\"[{\"\"id\"\":3,\"\"q\"\":1}]\",[],"
    "\"[{\"\"id\"\":3101,\"\"q\"\":1}]\",\"[{\"\"id\"\":1,\"\"q\"\":1}]\",\"[{\"\"id\"\":1,"
    "\"\"q\"\":1}]\"\n"
    "Map2,10,\"[{\"\"id\"\":3,\"\"q\"\":0},{\"\"id\"\":2,\"\"q\"\":5}]\",[],[],[],[],[]\n";

class ChangJingManagerTest : public WorldTest {
 protected:
  ChangJingManagerTest() : WorldTest(kSheet) {}
  // Makes a new manager in the same scene and loads its row before any frame runs. A second call
  // leaves the first map in place.
  ChangJingManager& Map(const std::string& id) {
    engine::Runtime::BuildScope scope(rt);
    engine::Object& root = rt.StartScene().CreateObject("ChangJing");
    auto* m = root.AddComponent<ChangJingManager>();
    m->SetChangJing(id, 4);
    return *m;
  }
  // Only creates the marker; the map does not know it until a frame has run. Kind and id are set
  // before that frame, because the marker registers when it starts.
  void Marker(ShuaXinDianLeiXing kind, engine::Vec2 at, int id = 0) {
    engine::Object& o = rt.StartScene().CreateObject("ChuaXinDian");
    o.SetPosition(at);
    auto* m = o.AddComponent<ChuaXinDian>();
    m->leiXing = kind;
    m->ID = id;
  }
};

TEST_F(ChangJingManagerTest, FivePointsAndOneTableEntryGiveFiveMonsters) {
  ChangJingManager& map = Map("Map1");
  // One monster is expected at each point, all of id 2, the only entry in the table.
  for (int i = 0; i < 5; ++i) Marker(ShuaXinDianLeiXing::GuaiWu, {100.0f * i, 50});
  Marker(ShuaXinDianLeiXing::Player, {7, 8}, 0);
  Marker(ShuaXinDianLeiXing::Player, {9, 9}, 3);
  Marker(ShuaXinDianLeiXing::KuangShi, {300, 300});
  Marker(ShuaXinDianLeiXing::CaoYao, {200, 300});
  Marker(ShuaXinDianLeiXing::DiaoYu, {100, 300});
  rt.Frame(0.02f);  // markers register when they start

  // Entering does two things: it returns the position of player point 3 and spawns the creatures
  // and gathering spots checked below.
  const engine::Vec2 entry = map.JinRuMap(3);
  EXPECT_EQ(entry, engine::Vec2(9, 9));
  auto monsters = map.GuaiFuJi().GetComponentsInChildren<GuaiWu>();
  ASSERT_EQ(monsters.size(), 5u);
  for (size_t i = 0; i < monsters.size(); ++i) {
    EXPECT_EQ(monsters[i]->GuaiWuID(), 2);
    // The monsters must come in the order in which their markers were made, at x = 0, 100, 200,
    // 300 and 400.
    EXPECT_EQ(monsters[i]->GetObject().Position(), engine::Vec2(100.0f * i, 50));
  }
  // One herb, one ore and one fishing spot on entry.
  auto spots = map.CaiJiFuJi().GetComponentsInChildren<CaiJiWuClass>();
  ASSERT_EQ(spots.size(), 3u);
  // The ore marker was placed before the herb marker, yet the herb comes first: the order by kind
  // is the manager's own.
  EXPECT_EQ(spots[0]->CaiJiLei(), CaiJiLeiXing::YaoCao);
  EXPECT_EQ(spots[0]->CaiJiID(), 3101);
  EXPECT_EQ(spots[1]->CaiJiLei(), CaiJiLeiXing::KuangShi);
  EXPECT_EQ(spots[2]->CaiJiLei(), CaiJiLeiXing::DiaoYu);
  EXPECT_EQ(spots[2]->GetObject().Position(), engine::Vec2(100, 300));
  EXPECT_EQ(map.GetPlayerV3(0), engine::Vec2(7, 8));
  EXPECT_EQ(map.GetPlayerV3(5), engine::Vec2(7, 8));  // unknown index: point 0

  // A killed monster hidden in the pool comes back through the random spawn.
  monsters[0]->GetObject().SetActive(false);
  // Hidden first, then handed to the pool, which is the state of a killed monster. The check uses
  // the old pointer, so the same object must return, not a new one.
  PoolManager::Instance().AddPool(GuaiWu::kPool, monsters[0]->GetObject());
  map.SuiJiShuaGuai();
  EXPECT_TRUE(monsters[0]->GetObject().ActiveSelf());
}

TEST_F(ChangJingManagerTest, TablesFromTheRowAndAFirstWeightOfZero) {
  ChangJingManager& one = Map("Map1");
  rt.Frame(0.02f);
  EXPECT_EQ(one.GuaiTable().size(), 1u);
  EXPECT_EQ(one.JingYingTable().size(), 1u);
  EXPECT_EQ(one.YuTable().size(), 1u);
  // Made while the first map still exists, so the last check shows that the shared instance moves
  // on to the newer one.
  ChangJingManager& two = Map("Map2");
  rt.Frame(0.02f);
  EXPECT_TRUE(two.GuaiTable().empty());  // first weight 0: nothing, whatever follows
  two.ShuaGuai();
  EXPECT_TRUE(two.GuaiFuJi().Children().empty());
  EXPECT_EQ(ChangJingManager::Instance(), &two);  // the map made last
}

TEST_F(ChangJingManagerTest, RandomCreatureNeverTheFirstAndNoneWithOne) {
  ChangJingManager& map = Map("Map1");
  rt.Frame(0.02f);
  EXPECT_EQ(map.GetRandomGuai(), nullptr);
  GuaiWu* first = map.GetGuaiWu(2, {0, 0});
  EXPECT_EQ(map.GetRandomGuai(), nullptr);  // exactly one
  GuaiWu* second = map.GetGuaiWu(2, {50, 0});
  GuaiWu* third = map.GetGuaiWu(2, {100, 0});
  // Hidden before the draws, so the third monster can turn up only if the choice ignores the
  // active state.
  third->GetObject().SetActive(false);  // hidden ones count too
  bool sawSecond = false, sawThird = false;
  // Two candidates remain. If they are equally likely, the chance that 40 draws miss one of them
  // is about 2 to the power of -39, so the test is steady in spite of the randomness.
  for (int i = 0; i < 40; ++i) {
    ShengWuClass* c = map.GetRandomGuai();
    EXPECT_NE(c, first);
    sawSecond |= c == second;
    sawThird |= c == third;
  }
  EXPECT_TRUE(sawSecond && sawThird);
}

TEST_F(ChangJingManagerTest, ProjectilesAndDropsComeFromThePoolUnderTheirLayers) {
  ChangJingManager& map = Map("Map1");
  GuaiWu* shooter = map.GetGuaiWu(2, {40, 40});
  rt.Frame(0.02f);
  FeiXingWu* shot = map.SheJian(nullptr, shooter, 0, 1, 0, "Player", 2, 4, nullptr);
  ASSERT_NE(shot, nullptr);
  EXPECT_TRUE(shot->IsFly());
  EXPECT_EQ(shot->JianCeStr(), "Player");
  EXPECT_EQ(shot->GetObject().Parent(), &map.DanYaoFuJi());
  EXPECT_EQ(shot->GetObject().Position(), engine::Vec2(40, 40));
  // Nothing stops the shot by hand; within this time it must end its flight by itself and go back
  // to the pool.
  rt.Advance(1.1, 0.02f);
  EXPECT_FALSE(shot->IsFly());
  // The next shot reuses the one that came back.
  EXPECT_EQ(map.SheJian(nullptr, shooter, 1, 0, 0, "Player", 2, 4, nullptr), shot);
}

TEST_F(ChangJingManagerTest, AThrownItemLandsAsADropUnderTheItemLayer) {
  ChangJingManager& map = Map("Map1");
  rt.Frame(0.02f);
  // The drop is later compared by pointer, so it must carry this very item, not a copy with equal
  // values.
  auto item = std::make_shared<ItemClass>(999, 0, 25);
  map.DiuQiItem(item, {64, 64});
  auto drops = map.ItemFuJi().GetComponentsInChildren<DiaoLuoItem>();
  ASSERT_EQ(drops.size(), 1u);
  EXPECT_EQ(drops[0]->Item(), item);
  EXPECT_TRUE(drops[0]->IsDiu());
  EXPECT_EQ(drops[0]->GetObject().Position(), engine::Vec2(64, 64));
}

TEST_F(ChangJingManagerTest, ThePeriodicSpawnerMakesItsFirstAtOnceThenEveryFewSeconds) {
  // An empty builder is enough, since the spawned objects are only counted by name and checked for
  // position. It is registered before the frame in which the spawner first needs it.
  engine::Templates::Instance().Register("Bird", [](engine::Object&) {});
  engine::Object& o = rt.StartScene().CreateObject("Spawn");
  o.SetPosition({5, 6});
  auto* spawner = o.AddComponent<Spawn>();
  spawner->SpawnObjectPre = "Bird";
  int made = 0;
  const auto count = [&] {
    int n = 0;
    for (engine::Object* x : rt.StartScene().Objects()) n += x->Name() == "Bird";
    return n;
  };
  rt.Frame(0.02f);
  made = count();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(rt.StartScene().Find("Bird")->Position(), engine::Vec2(5, 6));
  // With gaps of 2 s, two more birds follow the first, making 3; with gaps of 1 s, four more make
  // 5. The upper limit of 6 leaves one to spare.
  rt.Advance(4.1, 0.02f);  // one every 1 to 2 s
  EXPECT_GE(count(), 3);
  EXPECT_LE(count(), 6);
  spawner->StopSpawn();
  made = count();
  // Longer than the longest gap of 2 s, so a spawner still running would have made at least one
  // more.
  rt.Advance(3.0, 0.02f);
  EXPECT_EQ(count(), made);
}

}  // namespace
