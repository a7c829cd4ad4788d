/*
 * Steps a small physics scene and checks which creatures, gatherables and drops the trigger areas
 * report to their callbacks. Monsters get two child circles whose callbacks fill the detection and
 * attack lists, and the tests read the current targets back from those lists. An overlap becomes
 * visible to a test only after the runtime has advanced, so each move is followed by a few steps.
 * Dying or being deactivated is checked without such a step.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CreatureFixture.h"
#include "creatures/CaiJiWuClass.h"
#include "creatures/DiaoLuoItem.h"
#include "creatures/Trigger.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "pool/PoolManager.h"

namespace {

class TargetTest : public CreatureTest {
 protected:
  // A monster with a detection area of 100 and an attack area of 30 reporting "Player".
  TestCreature& Monster(engine::Vec2 at) {
    TestCreature& m = MakeCreature("GuaiWu", at);
    engine::Runtime::BuildScope scope(rt);
    for (auto [name, radius, attack] :
         {std::tuple{"JianCeFanWei", 100.0f, false}, std::tuple{"GongJiFanWei", 30.0f, true}}) {
      engine::Object& area = scene.CreateObject(name, &m.GetObject());
      area.AddComponent<engine::CircleCollider2D>(radius, true);
      // The callbacks hold the creature by reference, so they may run only while it lives; the
      // area is a child of that creature's object.
      Trigger* t = area.AddComponent<Trigger>();
      if (attack) {
        t->SetJianCeLeiXing(
            "Player", [&m](ShengWuClass* s) { m.AddGongJi(s); },
            [&m](ShengWuClass* s) { m.RemoveGongJi(s); });
      } else {
        t->SetJianCeLeiXing(
            "Player", [&m](ShengWuClass* s) { m.AddJianCe(s); },
            [&m](ShengWuClass* s) { m.RemoveJianCe(s); });
      }
    }
    engine::Object& ring = scene.CreateObject("XuanZe", &m.GetObject());
    m.XuanZeImage = engine::Ref<engine::Sprite>(ring.AddComponent<engine::Sprite>());
    return m;
  }
  // Advances 0.06 in steps of 0.02 after the move, so that enter and leave callbacks have run
  // before the caller reads a list.
  void Place(ShengWuClass& c, engine::Vec2 at) {
    c.GetObject().SetPosition(at);
    rt.Advance(0.06, 0.02f);
  }
};

TEST_F(TargetTest, AreasFeedTheListsAndTheTargetsFollow) {
  TestCreature& monster = Monster({0, 0});
  TestCreature& player = MakeCreature("Player", {300, 0});
  TestCreature& other = MakeCreature("GuaiWu", {60, 0});  // another tag: ignored
  rt.Advance(0.06, 0.02f);
  EXPECT_EQ(monster.JianCeCount(), 0u);

  // A distance of 80 is inside the radius of 100 but outside 30, so only the detection list gains
  // the player.
  Place(player, {80, 0});  // seen
  EXPECT_EQ(monster.JianCeDuiXiang(), &player);
  EXPECT_EQ(monster.GongJiDuiXiang(), nullptr);

  Place(player, {20, 0});  // in reach
  EXPECT_EQ(monster.GongJiDuiXiang(), &player);
  EXPECT_EQ(monster.JianCeDuiXiang(), &player);
  EXPECT_TRUE(monster.IsCunZai(CreatureList::GongJi, &player));

  Place(player, {80, 0});  // out of reach, still seen
  EXPECT_EQ(monster.GongJiDuiXiang(), nullptr);
  EXPECT_EQ(monster.JianCeDuiXiang(), &player);

  // No step follows the call, so the lists must already be empty when it returns.
  player.ShengWuSiWang();  // a dying body leaves every area at once
  EXPECT_EQ(monster.JianCeCount(), 0u);
  EXPECT_EQ(monster.JianCeDuiXiang(), nullptr);
  (void)other;
}

TEST_F(TargetTest, TheSelectionMarkerShowsOnMonstersOnly) {
  TestCreature& monster = Monster({0, 0});
  TestCreature& player = MakeCreature("Player", {300, 0});
  rt.Advance(0.06, 0.02f);
  engine::Object& ring = monster.XuanZeImage->GetObject();
  monster.SetXuanZe(XuanZeLevel::Target);
  EXPECT_TRUE(ring.ActiveSelf());
  // The active flag is read right after the call, but the colour only after 0.4 of running time.
  rt.Advance(0.4, 0.02f);
  EXPECT_EQ(monster.XuanZeImage->GetColor(), engine::Color(1, 0, 0, 1));
  monster.SetXuanZe(XuanZeLevel::Detected);
  rt.Advance(0.4, 0.02f);
  EXPECT_EQ(monster.XuanZeImage->GetColor(), engine::Color(1, 1, 1, 1));
  monster.SetXuanZe(XuanZeLevel::None);
  EXPECT_FALSE(ring.ActiveSelf());
  player.SetXuanZe(XuanZeLevel::Target);  // not a monster: nothing, and no crash without a ring
}

TEST_F(TargetTest, TriggersOfGatherablesAndDropsGoToTheirOwnCallbacks) {
  std::vector<std::string> seen;
  engine::Object& area = scene.CreateObject("JianCeFanWei");
  area.AddComponent<engine::CircleCollider2D>(50.0f, true);
  Trigger* t = area.AddComponent<Trigger>();
  // Gatherables share this registration with creatures, while drops have a separate one. A null
  // argument would record "+null" and fail the comparison.
  t->SetJianCeLeiXing(
      "GuaiWu", [&](ShengWuClass*) { seen.push_back("+creature"); },
      [&](ShengWuClass*) { seen.push_back("-creature"); },
      [&](CaiJiWuClass* c) { seen.push_back(c ? "+caiji" : "+null"); },
      [&](CaiJiWuClass*) { seen.push_back("-caiji"); });
  t->SetJianCeLeiXiang([&](DiaoLuoItem* d) { seen.push_back(d ? "+item" : "+null"); },
                       [&](DiaoLuoItem*) { seen.push_back("-item"); });
  engine::Object* spot = PoolManager::Instance().Spawn("CaiJiWuPin", "CaiJiWuPin", scene);
  spot->SetPosition({20, 0});
  engine::Object* drop = PoolManager::Instance().Spawn("DiaoLuoWu", "DiaoLuoWu", scene);
  drop->SetPosition({-20, 0});
  // Neither the rock nor the area is moved, so they overlap, and a second "+caiji" would show that
  // the tag alone was enough.
  engine::Object& solidSpot = scene.CreateObject("Rock");  // a solid "CaiJiWu" is no gatherable
  solidSpot.SetTag("CaiJiWu");
  solidSpot.AddComponent<engine::CircleCollider2D>(5.0f, false)->SetStatic(true);
  rt.Advance(0.06, 0.02f);
  // Sorting makes the check independent of which overlap is reported first.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"+caiji", "+item"}));
  seen.clear();
  spot->SetActive(false);
  drop->SetActive(false);
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, (std::vector<std::string>{"-caiji", "-item"}));
}

}  // namespace
