// Minutes of fighting on the real field map: the monsters of the map stay as many as its
// spawn points however they die.
#include <gtest/gtest.h>

#include "creatures/CreatureTemplates.h"
#include "creatures/GuaiWu.h"
#include "creatures/ShengWuClass.h"
#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SceneLoader.h"
#include "engine/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/ItemManager.h"
#include "pool/PoolManager.h"
#include "quests/QuestDataManager.h"
#include "support/ResetGlobals.h"
#include "support/TestSupport.h"
#include "world/ChangJingManager.h"
#include "world/MapFile.h"
#include "world/MapScenes.h"

namespace {

// A sturdy stand-in for the character: monsters see it, chase it and hit it.
class Bait : public ShengWuClass {
 public:
  void Awake() override {
    ShengWuClass::Awake();
    level = 1;
    hpMax = hp = 1'000'000'000;
    defense = 10;
  }
};

TEST(GuaiWuSoakTest, ThePopulationOfTheFieldStaysConstantThroughKills) {
  testsupport::ResetGlobals(21);
  engine::Log::SetEchoLevel(engine::LogLevel::Error);
  const auto content = testsupport::RealContent();
  ExcelDataManager::Instance().Load(content);
  ItemManager::Instance().Init();
  RegisterCreatureTemplates();
  engine::Runtime& rt = engine::Runtime::Instance();
  rt.Loader().Register("Map1", [content](engine::SceneBuild& b) {
    AddMapBuildSteps(b, MapFilePath(content, "Map1"), "Map1");
  });
  auto op = rt.Loader().LoadAdditiveAsync("Map1");
  while (!op->IsDone()) rt.Frame(0.02f);
  rt.Frame(0.02f);
  ChangJingManager& map = *ChangJingManager::Instance();
  const engine::Vec2 entry = map.JinRuMap(0);
  const int32_t population = static_cast<int32_t>(map.GuaiWuPoints().size());
  ASSERT_GT(population, 0);
  ASSERT_EQ(map.GuaiWuCount(), population);

  engine::Object& o = rt.StartScene().CreateObject("Player");
  o.SetTag("Player");
  o.SetLayer(GetCreatureLayers().player);
  o.SetPosition(entry);
  o.AddComponent<engine::Rigidbody2D>();
  o.AddComponent<engine::CircleCollider2D>(8.0f, false);
  Bait* bait = o.AddComponent<Bait>();

  // Every half second a monster dies: the one nearest the bait (it is chasing or hitting),
  // or any other; now and then the bait walks to a monster's spawn point.
  int kills = 0;
  engine::Random walk(4);
  for (int step = 1; step <= 50 * 120; ++step) {
    rt.Advance(0.02, 0.02f);
    ASSERT_EQ(map.GuaiWuCount(), population) << "after " << step << " steps";
    if (step % 25 != 0) continue;
    std::vector<GuaiWu*> alive;
    for (GuaiWu* g : map.GuaiFuJi().GetComponentsInChildren<GuaiWu>(false)) {
      if (!g->IsDead()) alive.push_back(g);
    }
    if (alive.empty()) continue;
    GuaiWu* victim = alive[static_cast<size_t>(walk.Range(0, static_cast<int>(alive.size())))];
    victim->ShouShang(bait, 1'000'000, AttackRangeEnum::Melee, nullptr);
    kills += victim->IsDead() ? 1 : 0;
    if (step % 500 == 0) {
      const auto& points = map.GuaiWuPoints();
      o.SetPosition(points[static_cast<size_t>(walk.Range(0, static_cast<int>(points.size())))]);
    }
  }
  EXPECT_GT(kills, 200);
  EXPECT_LT(bait->HP(), bait->HPMax());  // the monsters fought back
  testsupport::ResetGlobals(21);
}

}  // namespace
