/*
 * Sets up a small live world for creature tests and drives it step by step. The constructor resets
 * the globals, loads the fixture tables, registers templates and collision layers, lays an
 * unblocked grid and creates the map manager; the destructor resets the globals again. Monsters
 * are requested from that manager, while heroes are assembled directly in the start scene. Time
 * passes when a test advances the runtime, either itself or through Watch, which records how a
 * monster's state changes.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "creatures/CreatureTemplates.h"
#include "creatures/GuaiWu.h"
#include "creatures/ShengWuClass.h"
#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/pathfinding/NavGrid.h"
#include "engine/pathfinding/PathFinder.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/ItemManager.h"
#include "pool/PoolManager.h"
#include "quests/QuestDataManager.h"
#include "support/ResetGlobals.h"
#include "support/TestSupport.h"
#include "world/ChangJingManager.h"

/// Stands in for the player character: a body tagged "Player" with stats a test sets, that
/// counts the hits it takes.
class TestHero : public ShengWuClass {
 public:
  void Set(int32_t lv, int64_t hpValue, int32_t rating, int64_t damage) {
    level = lv;
    hpMax = hp = hpValue;
    attackRating_M = rating;
    damageMin_M = damageMax_M = damage;
    defense = 0;
  }
  void Target(ShengWuClass* s) { GongJiObject = engine::Ref<ShengWuClass>(s); }
  bool ShouShang(ShengWuClass* SW, int64_t d, AttackRangeEnum k,
                 const std::vector<DamageClass>* e) override {
    // Counted before the base call and whatever it returns, so this tells that a blow arrived, not
    // that it cost life.
    ++hitsTaken;
    return ShengWuClass::ShouShang(SW, d, k, e);
  }
  int hitsTaken = 0;
};

/// The fixture tables, the real creature templates, one field map ("Map1", level 1) on an
/// open 2000 × 1000 grid, and helpers that make monsters and a hero.
class LivingWorldTest : public ::testing::Test {
 protected:
  // The comma expression resets the globals first and binds the runtime afterwards. Members
  // initialise in declaration order, so rt has to stay declared ahead of scene, which is fetched
  // through it.
  LivingWorldTest()
      : rt((testsupport::ResetGlobals(5), engine::Runtime::Instance())), scene(rt.StartScene()) {
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    tables::ContentSource source;
    source.folder = testsupport::FixtureContent();
    ExcelDataManager::Instance().Load(source);
    ItemManager::Instance().Init();
    RegisterCreatureTemplates();
    ConfigureCreatureLayers(engine::Physics2D::Of(rt));  // as a map scene does when it builds
    engine::PathFinder::Of(rt).SetGrid(std::make_shared<engine::NavGrid>(200, 100, 10.0f));
    // Stays open until the constructor ends, so SetChangJing has run before the scope closes.
    engine::Runtime::BuildScope build(rt);
    engine::Object& root = scene.CreateObject("ChangJing");
    map = root.AddComponent<ChangJingManager>();
    map->SetChangJing("Map1", 1);
  }
  ~LivingWorldTest() override { testsupport::ResetGlobals(5); }

  GuaiWu& Monster(int32_t id, engine::Vec2 at) {
    GuaiWu* m = map->GetGuaiWu(id, at);
    EXPECT_NE(m, nullptr);
    return *m;
  }

  TestHero& Hero(engine::Vec2 at) {
    engine::Runtime::BuildScope build(rt);
    engine::Object& o = scene.CreateObject("Player");
    o.SetTag("Player");
    o.SetLayer(GetCreatureLayers().player);
    o.SetPosition(at);
    o.AddComponent<engine::Rigidbody2D>();
    o.AddComponent<engine::CircleCollider2D>(8.0f, false);
    TestHero* h = o.AddComponent<TestHero>();
    h->Set(1, 1000000, 100, 1);
    return *h;
  }

  void MoveTo(ShengWuClass& c, engine::Vec2 at) {
    if (auto* rb = c.Rbody()) rb->MovePosition(at);
    c.GetObject().SetPosition(at);
  }

  /// Runs fixed steps, noting every new state of `m`, until `until` holds or `seconds` pass.
  template <class F>
  std::vector<PlayerState> Watch(GuaiWu& m, float seconds, F until) {
    // The starting state goes in first, so the result is never empty and back() is valid from the
    // first step.
    std::vector<PlayerState> seen{m.Fsm().CurrentID()};
    for (float t = 0; t < seconds && !until(); t += 0.02f) {
      rt.Advance(0.02, 0.02f);
      // Sampled once after each advance: a state entered and left in between leaves no trace,
      // while a later return to an earlier state is noted again.
      if (m.Fsm().CurrentID() != seen.back()) seen.push_back(m.Fsm().CurrentID());
    }
    return seen;
  }
  std::vector<PlayerState> Watch(GuaiWu& m, float seconds) {
    return Watch(m, seconds, [] { return false; });
  }

  static bool Has(const std::vector<PlayerState>& s, PlayerState id) {
    return std::find(s.begin(), s.end(), id) != s.end();
  }

  size_t LiveMonsters() const {
    size_t n = 0;
    // Dead monsters may still stand under the map, so the count falls at the kill, not when the
    // object goes.
    for (GuaiWu* g : map->GetObject().GetComponentsInChildren<GuaiWu>(false))
      n += g->IsDead() ? 0 : 1;
    return n;
  }

  engine::Runtime& rt;
  engine::Scene& scene;
  ChangJingManager* map = nullptr;
};
