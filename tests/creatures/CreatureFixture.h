#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "creatures/CreatureViews.h"
#include "creatures/FSMManager.h"
#include "creatures/ShengWuClass.h"
#include "engine/Color.h"
#include "engine/Runtime.h"

namespace engine {
class Scene;
}

/// One floating text as it was shown.
struct ShownText {
  std::string text;
  engine::Color colour;
  bool isL;
  ITextTeXiao::Look look = ITextTeXiao::Look::Dealt;
};

/// Every floating text shown and every value the HP bars received, in order.
struct CreatureRecord {
  std::vector<ShownText> texts;
  std::vector<int64_t> bar;
};

/// A creature whose stats a test sets directly; it records the states it was sent to.
class TestCreature : public ShengWuClass {
 public:
  struct Stats {
    int32_t level = 1;
    int64_t hpMax = 100;
    int32_t attackRating = 100;
    int32_t defense = 100;
    int32_t block = 0;
    int32_t damageRes = 0;
    int32_t coldRes = 0;
    int32_t poisonRes = 0;
    int32_t fireRes = 0;
    int64_t damageMin = 1;
    int64_t damageMax = 10;
  };
  void Set(const Stats& s);
  void Awake() override;
  void Attack(ShengWuClass* target) { GongJiObject = engine::Ref<ShengWuClass>(target); }
  std::vector<PlayerState> states;
};

/// A fresh runtime, pool and template registry with the creature companions, text rows for
/// "Block" and "Res", a text layer, and helpers that build creatures.
class CreatureTest : public ::testing::Test {
 protected:
  CreatureTest();
  ~CreatureTest() override;

  /// A creature object tagged `tag` at `at`, with a body, a sprite, an HP bar, a buff row.
  TestCreature& MakeCreature(const std::string& tag, engine::Vec2 at,
                             const TestCreature::Stats& stats = {});

  engine::Runtime& rt;
  engine::Scene& scene;
  CreatureRecord record;
};
