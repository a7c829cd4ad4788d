// The cost of the world on a full field map: one fixed step with many monsters idling,
// wandering and chasing one player (physics, triggers, state machines, path following and
// the path finder's share of the frame), and how many path requests the map's grid answers.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "creatures/CreatureTemplates.h"
#include "creatures/FSMState.h"
#include "creatures/GuaiWu.h"
#include "creatures/Trigger.h"
#include "data/ExcelDataManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/Log.h"
#include "engine/pathfinding/NavGrid.h"
#include "engine/Object.h"
#include "engine/pathfinding/PathFinder.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/SceneLoader.h"
#include "engine/Sprite.h"
#include "engine/Templates.h"
#include "items/ItemManager.h"
#include "world/ChangJingManager.h"
#include "world/MapFile.h"
#include "world/MapScenes.h"
#include "pool/PoolManager.h"

namespace {

// Both the tables and Map1 are read from the source tree, so the benchmark needs that tree in
// place when it runs.
std::filesystem::path Content() {
  return std::filesystem::path(VELMORRA_SOURCE_DIR) / "content";
}

// A monster as the living world will drive it: idle 1-2 s, wander 1-1.5 s, chase the player
// it sees along paths, give up past 500 units and walk back.
class BenchMonster : public GuaiWu {
 public:
  // The child's name decides the wiring: "GongJiFanWei" feeds AddGongJi and RemoveGongJi, any
  // other trigger feeds AddJianCe and RemoveJianCe. It must match the name RegisterBenchMonster
  // gives the area, or the attack area would count as a second detection area.
  void PeiZhiTrigger() override {
    for (auto* t : GetObject().GetComponentsInChildren<Trigger>(true)) {
      if (t->GetObject().Name() == "GongJiFanWei") {
        t->SetJianCeLeiXing(
            "Player", [this](ShengWuClass* s) { AddGongJi(s); },
            [this](ShengWuClass* s) { RemoveGongJi(s); });
      } else {
        t->SetJianCeLeiXing(
            "Player", [this](ShengWuClass* s) { AddJianCe(s); },
            [this](ShengWuClass* s) { RemoveJianCe(s); });
      }
    }
  }
  // One mode runs per step. A target is looked for only in Idle, so a wandering monster ignores
  // the player until its wander ends. Chase and Back leave t and wait alone, so the Idle after
  // them resumes the countdown the chase broke off.
  void FixedUpdate(float step) override {
    engine::Random& r = engine::Random::Shared();
    switch (mode) {
      case Mode::Idle:
        if ((t += step) >= wait) {
          mode = Mode::Wander;
          t = 0;
          wait = r.Range(1.0f, 1.5f);
          dir = {r.Range(-1.0f, 1.0f), r.Range(-1.0f, 1.0f)};
        }
        // Checked after the timer, so a target wins over a wander chosen in the same step.
        if (JianCeDuiXiang() && !GongJiDuiXiang()) {
          AIXunLuStart(&JianCeDuiXiang()->GetObject());
          mode = Mode::Chase;
        }
        break;
      case Mode::Wander:
        SetSpriteFangXiang(dir.x);
        // dir is not normalised: each axis lies between -1 and 1, so at speed 60 and a 0.02 s step
        // a monster moves up to 1.2 units per axis, and wandering speeds differ.
        Rbody()->MovePosition(Rbody()->Position() + dir * (step * Speed()));
        if ((t += step) >= wait) {
          mode = Mode::Idle;
          t = 0;
          wait = r.Range(1.0f, 2.0f);
        }
        break;
      case Mode::Chase:
        UpdatePathMove(step);
        // The leash is measured from ChuShiZuoBiao(), not from the player; reaching the end of the
        // path ends the chase too.
        if (engine::Vec2::Distance(GetObject().Position(), ChuShiZuoBiao()) > 500.0f ||
            ReachedEndOfPath()) {
          AIXunLuOver();
          FanHui();
          mode = Mode::Back;
        }
        break;
      case Mode::Back:
        UpdatePathMove(step);
        if (ReachedEndOfPath()) {
          AIXunLuOver();
          mode = Mode::Idle;
        }
        break;
    }
  }

 private:
  enum class Mode { Idle, Wander, Chase, Back } mode = Mode::Idle;
  float t = 0, wait = 1;
  engine::Vec2 dir;
};

void RegisterBenchMonster() {
  engine::Templates::Instance().Register("BenchGuaiWu", [](engine::Object& root) {
    const CreatureLayers l = GetCreatureLayers();
    root.SetTag("GuaiWu");
    root.SetLayer(l.body);
    root.AddComponent<engine::Rigidbody2D>();
    root.AddComponent<engine::CircleCollider2D>(10.0f, false);
    // A chase can start in the band between the two radii: a player at 100 units is inside the 160
    // area but outside the 30 one.
    for (auto [name, radius] :
         {std::pair{"JianCeFanWei", 160.0f}, std::pair{"GongJiFanWei", 30.0f}}) {
      engine::Object& area = root.GetScene().CreateObject(name, &root);
      area.SetLayer(l.monsterArea);
      area.AddComponent<engine::CircleCollider2D>(radius, true);
      area.AddComponent<Trigger>();
    }
    auto* m = root.AddComponent<BenchMonster>();
    m->SetSpeed(60.0f);
    m->SetNextWaypontDistance(3.0f);
    engine::Object& sprite = root.GetScene().CreateObject("Sprite", &root);
    m->Sprite = engine::Ref<engine::Sprite>(sprite.AddComponent<engine::Sprite>());
  });
}

// The player: walks a loop across the map.
class BenchPlayer : public ShengWuClass {
 public:
  // Walks toward a point that runs round an ellipse once in about 21 s (2 pi / 0.3). The point
  // moves at 150 to 210 units/s and the player at 120, so the player trails it, 2.4 units per 0.02
  // s step.
  void FixedUpdate(float step) override {
    angle += step * 0.3f;
    const engine::Vec2 c{1280, 960};
    const engine::Vec2 to = c + engine::Vec2{std::cos(angle) * 700.0f, std::sin(angle) * 500.0f};
    const engine::Vec2 p = Rbody()->Position();
    Rbody()->MovePosition(p + (to - p).Normalized() * (step * 120.0f));
  }
  float angle = 0;
};

// Built anew for each call of a benchmark function, which the library may call several times to
// settle its iteration count. The resets come before the registrations, which would otherwise be
// lost with the old instances.
struct World {
  World() {
    engine::Runtime::ResetInstance();
    engine::Templates::ResetInstance();
    PoolManager::ResetInstance();
    ExcelDataManager::ResetInstance();
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    // A fixed seed gives each World the same random sequence, so results can be compared between
    // runs.
    engine::Random::Shared().Seed(3);
    ExcelDataManager::Instance().Load(Content());
    RegisterCreatureTemplates();
    RegisterBenchMonster();
    engine::Runtime& rt = engine::Runtime::Instance();
    ContentReport report;
    map = ReadMapFile(MapFilePath(Content(), "Map1"), "Map1", nullptr, report);
    rt.Loader().Register("Map1", [](engine::SceneBuild& b) {
      AddMapBuildSteps(b, MapFilePath(Content(), "Map1"), "Map1");
    });
    auto op = rt.Loader().LoadAdditiveAsync("Map1");
    while (!op->IsDone()) rt.Frame(0.02f);
    rt.Frame(0.02f);
  }
  ~World() {
    engine::Runtime::ResetInstance();
    PoolManager::ResetInstance();
  }
  // Draws tiles until one is not blocked, so the map must have been read and hold such a tile. The
  // result is the tile's centre: with 32-unit tiles, x = 3 gives 3.5 * 32 = 112.
  engine::Vec2 RandomFree() {
    engine::Random& r = engine::Random::Shared();
    for (;;) {
      const int x = r.Range(1, map->width - 1), y = r.Range(1, map->height - 1);
      if (!map->IsBlocked(x, y)) return {(x + 0.5f) * map->tileSize, (y + 0.5f) * map->tileSize};
    }
  }
  std::optional<MapFile> map;
};

void BM_WorldStep(benchmark::State& state) {
  World world;
  engine::Runtime& rt = engine::Runtime::Instance();
  ChangJingManager& scene = *ChangJingManager::Instance();
  scene.GuaiWuTemplate = "BenchGuaiWu";
  for (int i = 0; i < state.range(0); ++i) scene.GetGuaiWu(1, world.RandomFree());
  engine::Object& player = rt.StartScene().CreateObject("Player");
  // The tag must be the one PeiZhiTrigger gives its triggers, or no monster would notice the
  // player.
  player.SetTag("Player");
  player.SetLayer(GetCreatureLayers().player);
  player.SetPosition({1280, 960});
  player.AddComponent<engine::Rigidbody2D>();
  player.AddComponent<engine::CircleCollider2D>(10.0f, false);
  player.AddComponent<BenchPlayer>();
  // About 250 steps, outside the timed loop and well past the first 1 s wait that all the monsters
  // share.
  rt.Advance(5.0, 0.02f);                // settle: some chasing, some wandering
  for (auto _ : state) rt.Frame(0.02f);  // exactly one fixed step per frame
  // Both counters show the state after the last frame, not an average over the run.
  state.counters["overlaps"] = static_cast<double>(engine::Physics2D::Of(rt).OverlapCount());
  state.counters["pending_paths"] = static_cast<double>(engine::PathFinder::Of(rt).Pending());
}
BENCHMARK(BM_WorldStep)->Arg(50)->Arg(200)->Arg(400)->Arg(800)->Unit(benchmark::kMicrosecond);

void BM_PathRequests(benchmark::State& state) {
  World world;
  engine::PathFinder& finder = engine::PathFinder::Of(engine::Runtime::Instance());
  std::vector<std::pair<engine::Vec2, engine::Vec2>> trips;
  // Drawn before the loop, so the search for free tiles is not timed. Iteration 256 starts again
  // at trip 0.
  for (int i = 0; i < 256; ++i) trips.emplace_back(world.RandomFree(), world.RandomFree());
  size_t i = 0;
  int64_t ok = 0;
  for (auto _ : state) {
    auto [from, to] = trips[i++ % trips.size()];
    engine::PathResult r = finder.FindPath(from, to, 10.0f);
    ok += r.error ? 0 : 1;
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations());
  // The share of requests answered without error: 192 of 256 would give 0.75.
  state.counters["found"] = benchmark::Counter(static_cast<double>(ok) / state.iterations());
}
BENCHMARK(BM_PathRequests)->Unit(benchmark::kMicrosecond);

// Chase-length requests (within the 500-unit leash), the common case in play.
void BM_PathRequestsLeash(benchmark::State& state) {
  World world;
  engine::PathFinder& finder = engine::PathFinder::Of(engine::Runtime::Instance());
  std::vector<std::pair<engine::Vec2, engine::Vec2>> trips;
  // Pairs 500 units or more apart are thrown away and drawn again. The limit is on the straight
  // line; a path round obstacles may be longer.
  while (trips.size() < 256) {
    auto a = world.RandomFree(), b = world.RandomFree();
    if (engine::Vec2::Distance(a, b) < 500.0f) trips.emplace_back(a, b);
  }
  size_t i = 0;
  for (auto _ : state) {
    auto [from, to] = trips[i++ % trips.size()];
    benchmark::DoNotOptimize(finder.FindPath(from, to, 10.0f));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PathRequestsLeash)->Unit(benchmark::kMicrosecond);

// The same field with the game's own monsters: their template, table rows and eight states,
// hitting a player that cannot die, dying and being replaced (one kill every 10 steps); the
// map keeps its own 25 as well.
class BenchHero : public BenchPlayer {
 public:
  void Awake() override {
    // The base runs first, so whatever it sets cannot overwrite the values below.
    ShengWuClass::Awake();
    hpMax = hp = 1'000'000'000'000;
    level = 5;
  }
};

void BM_GameMonstersStep(benchmark::State& state) {
  World world;
  ItemManager::ResetInstance();
  ItemManager::Instance().Init();
  engine::Runtime& rt = engine::Runtime::Instance();
  ChangJingManager& scene = *ChangJingManager::Instance();
  for (int i = 0; i < state.range(0); ++i) scene.AddGuaiWuTF(world.RandomFree());
  scene.ShuaGuai();
  engine::Object& player = rt.StartScene().CreateObject("Player");
  player.SetTag("Player");
  player.SetLayer(GetCreatureLayers().player);
  player.SetPosition({1280, 960});
  player.AddComponent<engine::Rigidbody2D>();
  player.AddComponent<engine::CircleCollider2D>(10.0f, false);
  BenchHero* hero = player.AddComponent<BenchHero>();
  rt.Advance(5.0, 0.02f);
  int64_t frame = 0;
  for (auto _ : state) {
    // The count goes up before the test, so the first hit falls on the 10th timed frame; at 0.02 s
    // a frame that is 5 hits per second of game time. Finding and hitting the monster is part of
    // the time measured.
    if (++frame % 10 == 0) {
      for (GuaiWu* g : scene.GuaiFuJi().GetComponentsInChildren<GuaiWu>(false)) {
        // The list can hold dead monsters; they are passed over so that the one hit lands on a
        // living one.
        if (g->IsDead()) continue;
        g->ShouShang(hero, 1'000'000, AttackRangeEnum::Melee, nullptr);
        break;
      }
    }
    rt.Frame(0.02f);
  }
  state.counters["monsters"] = static_cast<double>(scene.GuaiWuCount());
  state.counters["overlaps"] = static_cast<double>(engine::Physics2D::Of(rt).OverlapCount());
}
BENCHMARK(BM_GameMonstersStep)
    ->Arg(50)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
