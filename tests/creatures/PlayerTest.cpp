// The player character on the fixture town, with stand-in monsters the tests place and hit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/GameFixture.h"
#include "core/GameManager.h"
#include "core/LoadSceneManager.h"
#include "creatures/Player.h"
#include "creatures/TeXiao.h"
#include "data/LanguageDataManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/Object.h"
#include "engine/physics/Physics2D.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/render/Camera2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "player/PlayerManager.h"
#include "player/PlayerXingXiang.h"
#include "ui/TiShiManager.h"
#include "world/CameraFollw.h"
#include "world/ChangJingManager.h"

namespace {

// A monster that only counts what reaches it.
class Dummy : public ShengWuClass {
 public:
  // The base Awake runs first, so the life and level given here are the ones that remain.
  void Awake() override {
    ShengWuClass::Awake();
    hpMax = hp = 1000;
    level = 1;
  }
  // The base version is not called, so life stays at 1000 and the dummy outlasts every blow.
  // Misses are recorded too; the result tells the attacker whether the damage was above zero.
  bool ShouShang(ShengWuClass*, int64_t shangHai, AttackRangeEnum,
                 const std::vector<DamageClass>*) override {
    hits.push_back(shangHai);
    return shangHai > 0;
  }
  std::vector<int64_t> hits;
};

class PlayerTest : public GameFixture {
 protected:
  void SetUp() override {
    // A failed start leaves SetUp here with player still null; GoogleTest then skips the test
    // body, so nothing dereferences it.
    ASSERT_TRUE(StartIn("Map0", 0));
    player = Player::Instance();
    // The timing test counts on this interval: 0.6 s is 30 fixed steps of 0.02 s.
    player->SetHitSpeed(0.6f);
  }

  // The offset is measured from the player. At 15 units the dummy is within the player's reach and
  // gets attacked; at 200 it serves as a mere source of damage while the player can stay idle.
  Dummy& MakeDummy(engine::Vec2 offset) {
    engine::Scene& s = ChangJingManager::Instance()->GetScene();
    engine::Object& o = s.CreateObject("Dummy");
    o.SetTag("GuaiWu");
    o.SetLayer(engine::Physics2D::NameToLayer("ShengWu"));
    o.SetPosition(player->GetObject().Position() + offset);
    o.AddComponent<engine::Rigidbody2D>();
    o.AddComponent<engine::CircleCollider2D>(8.0f, false);
    return *o.AddComponent<Dummy>();
  }

  // One fixed step per call.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) Runtime().Frame(engine::Runtime::kFixedStep);
  }

  PlayerState State() { return player->Fsm().CurrentID(); }

  Player* player = nullptr;
};

TEST_F(PlayerTest, ExperienceFollowsTheLevelDifference) {
  PlayerManager& pm = PlayerManager::Instance();
  pm.GetPlayerDate().SetPlayerLevel(10);
  // The level was changed in the manager's record, so the player has to read it again before gains
  // are worked out.
  player->GetPlayerDate();
  // The player is level 10. A monster one level above gives 150 %, up to two levels below 100 %,
  // three (7) to five (5) below 30 %, and six below (4) nothing. Level 0 or less skips the
  // comparison and gives the full amount.
  struct Case {
    int32_t lv;
    int64_t gain;
  } cases[] = {{11, 150}, {10, 100}, {9, 100}, {8, 100}, {7, 30},
               {5, 30},   {4, 0},    {1, 0},   {0, 100}, {-1, 100}};
  for (const Case& c : cases) {
    const int64_t before = pm.PlayerEXP();
    player->AddEXP(c.lv, 100);
    EXPECT_EQ(pm.PlayerEXP() - before, c.gain) << "monster level " << c.lv;
    // The rows add 710 points in all. Were that enough to level up, the later rows would be
    // compared with another level and the differences would no longer fit.
    EXPECT_EQ(pm.PlayerLevel(), 10);
  }
  player->AddEXP(0, 0);  // nothing to give
  EXPECT_EQ(player->EXP(), pm.PlayerEXP());
}

TEST_F(PlayerTest, AttackAnimationLeadsTheHitAndTheTimerSurvivesARun) {
  Dummy& target = MakeDummy({15, 0});
  engine::Random::Shared().ScriptInts({});
  int steps = 0;
  int animationAt = -1;
  int attackFrom = -1;  // the first step run in attack
  while (target.hits.empty() && steps < 200) {
    // Read before the step: the step that enters attack ends in that state without having run it.
    // If attack is first seen ahead of step 5 and the hit falls in step 34, the cycle is 34 - 5 +
    // 1 = 30 steps.
    const bool attacking = State() == PlayerState::attack;
    Step();
    ++steps;
    if (attackFrom < 0 && attacking) attackFrom = steps;
    if (animationAt < 0 && !player->DongHua().triggers.empty()) animationAt = steps;
  }
  ASSERT_EQ(target.hits.size(), 1u);
  EXPECT_EQ(player->DongHua().triggers.front(), "Hit");  // bare hands
  // 0.6 s of steps of 0.02 s (30, or 31 when the float sum falls just short); the animation
  // 0.1 s before.
  const int cycle = steps - attackFrom + 1;
  EXPECT_GE(cycle, 30);
  EXPECT_LE(cycle, 31);
  // 0.1 s is 5 steps; one step either way allows for float sums.
  EXPECT_GE(steps - animationAt, 4);
  EXPECT_LE(steps - animationAt, 6);

  // 0.4 s into the next cycle the joystick takes over; coming back resumes at 0.4 s.
  Step(20);
  ASSERT_EQ(State(), PlayerState::attack);
  // Even this slight deflection is enough to leave attack for run.
  player->SetJoystick(0.001f, 0);
  Step(5);
  EXPECT_EQ(State(), PlayerState::run);
  player->SetJoystick(0, 0);
  int more = 0;
  while (target.hits.size() < 2 && more < 100) {
    Step();
    ++more;
  }
  // 0.6 s less the 0.4 s already run leaves 10 steps, and 4 more cover the change of states. A
  // timer that started over would need about 30 and break the limit.
  EXPECT_LE(more, 14);  // about 0.2 s plus the way back through idle, not a fresh 0.6 s

  // Frozen, the interval doubles.
  player->BingDong();
  int frozen = 0;
  // Freezing comes right after the second hit, so nearly the whole doubled interval is measured:
  // 1.2 s, or 60 steps.
  while (target.hits.size() < 3 && frozen < 200) {
    Step();
    ++frozen;
  }
  EXPECT_GE(frozen, 59);
  EXPECT_LE(frozen, 62);
}

TEST_F(PlayerTest, OnlyAppliedDamageStaggersShakesAndRestartsTheStagger) {
  Dummy& attacker = MakeDummy({200, 0});
  CameraFollw* camera = CameraFollw::Instance();
  ASSERT_NE(camera, nullptr);
  const int64_t hp = player->HP();

  ASSERT_NE(camera->MainCamera(), nullptr);
  engine::Object& lens = camera->MainCamera()->GetObject();
  // The local position is compared, so a parent that follows the character is not mistaken for a
  // shake.
  const auto shaken = [&] { return lens.LocalPosition() != engine::Vec2(0, 0); };

  engine::Random::Shared().ScriptInts({100});                                       // never a block
  EXPECT_FALSE(player->ShouShang(&attacker, -1, AttackRangeEnum::Melee, nullptr));  // a miss
  Step(2);
  EXPECT_FALSE(shaken());
  EXPECT_EQ(player->HP(), hp);
  EXPECT_NE(State(), PlayerState::jiangChi_Hit);

  // The roll is scripted anew before each blow, so none depends on what the previous one left of
  // the script.
  engine::Random::Shared().ScriptInts({100});
  EXPECT_TRUE(player->ShouShang(&attacker, 3, AttackRangeEnum::Melee, nullptr));
  Step(2);
  EXPECT_TRUE(shaken());
  EXPECT_EQ(player->HP(), hp - 3);
  EXPECT_EQ(State(), PlayerState::jiangChi_Hit);

  // A second hit halfway through the stagger starts it again.
  const float stagger = player->JiangChiTimeMax_Hit();
  // With a stagger of 0.4 s, or 20 steps, half is 10. The second hit lands after 10 steps; 12
  // steps later the first stagger would be over at 22, but the restarted one has run only 12 of
  // its 20. Another 12 steps take it past its end.
  const int half = static_cast<int>(stagger / engine::Runtime::kFixedStep / 2);
  Step(half - 2);
  ASSERT_EQ(State(), PlayerState::jiangChi_Hit);
  engine::Random::Shared().ScriptInts({100});
  player->ShouShang(&attacker, 1, AttackRangeEnum::Melee, nullptr);
  Step(half + 2);
  EXPECT_EQ(State(), PlayerState::jiangChi_Hit);  // would have ended without the restart
  Step(half + 2);
  EXPECT_EQ(State(), PlayerState::idle);
}

TEST_F(PlayerTest, AutomaticPotionOnlyBelowTheThreshold) {
  PlayerManager& pm = PlayerManager::Instance();
  pm.SetHeYao(0, 0.3f);
  int drinks = 0;
  // Reports success without restoring life, so the subtractions below stay exact and each call is
  // one attempt to drink.
  player->ZiDongHeYao = [&](int32_t leiXing) {
    EXPECT_EQ(leiXing, 0);
    ++drinks;
    return true;
  };
  // The edge is found by counting up rather than by multiplying, so the rounding of max × 0.3
  // plays no part. For a maximum of 100 it is 30, since 30 / 100 is not below 0.3f.
  const int64_t max = player->HPMax();
  // The least life that is not below 30 %: at it no potion, one point less a potion.
  int64_t edge = 0;
  while (static_cast<float>(edge) / static_cast<float>(max) < 0.3f) ++edge;
  Dummy& attacker = MakeDummy({200, 0});
  // RemoveHP is called directly, past the block roll in ShouShang, so exactly this amount comes
  // off.
  player->RemoveHP(&attacker, DamageEnum::Damage, max - edge);
  EXPECT_EQ(player->HP(), edge);
  EXPECT_EQ(drinks, 0);
  player->RemoveHP(&attacker, DamageEnum::Damage, 1);
  EXPECT_EQ(drinks, 1);
  // Life is at edge - 1 here, so this blow is one point more than needed to kill.
  player->RemoveHP(&attacker, DamageEnum::Damage, edge);  // dead: no potion
  EXPECT_TRUE(player->IsDead());
  EXPECT_EQ(drinks, 1);
}

TEST_F(PlayerTest, DeathShowsTheGhostAndReturnsToTownRevivedAfterTenSeconds) {
  Dummy& attacker = MakeDummy({200, 0});
  engine::Random::Shared().ScriptInts({100});
  player->ShouShang(&attacker, player->HPMax() * 2, AttackRangeEnum::Melee, nullptr);
  ASSERT_TRUE(player->IsDead());
  EXPECT_EQ(player->DeathCount(), 1);
  // IsDead holds as soon as the blow lands, but the die state is entered only in a later step, so
  // the test waits for it.
  ASSERT_TRUE(RunUntil([&] { return State() == PlayerState::die; }, 2.0));
  EXPECT_TRUE(player->XingXiang()->IsYouLing());
  // The death says so, counting down the seconds to the return.
  const std::string said = LanguageDataManager::Instance().GetLanguageText("TS_SiWang");
  ASSERT_NE(said.find("{0}"), std::string::npos);
  // Works on a copy of the text and swaps the three characters of the placeholder for the number.
  auto saying = [&](int seconds) {
    std::string line = said;
    return line.replace(line.find("{0}"), 3, std::to_string(seconds));
  };
  EXPECT_EQ(player->SiWangText(), saying(10));
  StepFrames(Runtime(), 210);  // 3.5 s
  // 3.5 s of the 10 are gone; the remaining 6.5 are rounded up to 7.
  EXPECT_EQ(player->SiWangText(), saying(7));
  player->RemoveHP(&attacker, DamageEnum::Damage, 5);  // nothing while dead
  EXPECT_EQ(PlayerManager::Instance().PlayerHP(), 0);

  // Taken before the wait: the count rising above it is the sign that the player was set up again.
  // Of the 10 s about 6.5 are left, so the limit of 12 leaves room for loading.
  const int inits = player->InitCount();
  RunUntil([&] { return player->InitCount() > inits; }, 12.0);
  EXPECT_GT(player->InitCount(), inits);  // the town was loaded again
  EXPECT_EQ(LoadSceneManager::Instance()->DangQianSceneName(), "Map0");
  EXPECT_FALSE(player->IsDead());
  EXPECT_EQ(player->HP(), player->HPMax());
  EXPECT_FALSE(player->XingXiang()->IsYouLing());
  EXPECT_EQ(player->SiWangText(), "");
}

// The burst plays on the character; the toast and the new level stack under the quest line
// without covering it or each other.
TEST_F(PlayerTest, ALevelUpBurstsOverTheCharacterWithTheToast) {
  const LanguageDataManager& text = LanguageDataManager::Instance();
  PlayerManager& pm = PlayerManager::Instance();
  pm.GetPlayerDate().SetPlayerLevel(1);
  player->GetPlayerDate();
  // Puts a quest line on screen, so there is something the toasts could cover.
  TiShi().SetRenWuTiShi("quest 2/8");
  // Level 0 passes the amount on unscaled, so this is exactly what level 1 needs for level 2.
  player->AddEXP(0, pm.PlayerEXPMax());
  EXPECT_EQ(pm.PlayerLevel(), 2);
  EXPECT_EQ(TiShi().LastTiShi(), text.GetLanguageText("TS_LevelUP"));
  EXPECT_EQ(TiShi().ShengJiTiShi(), text.GetLanguageText("Level") + "2");
  bool burst = false;
  for (TeXiao* effect : player->GetObject().GetComponentsInChildren<TeXiao>()) {
    // The effect being attached is not enough; it must also have been played.
    burst |= effect->PoolID == "LevelUp" && effect->PlayCount() > 0;
  }
  EXPECT_TRUE(burst) << "the level-up effect plays on the character";

  StepFrames(Runtime(), 30);
  // Rectangles are read below, so the layout must first be brought up to date with the texts just
  // shown.
  engine::ui::UiSystem::Of(Runtime()).EnsureLayout();
  engine::Object* quest = TiShi().CanvasObject()->FindChild("RenWuTiShi");
  ASSERT_TRUE(quest && quest->ActiveInHierarchy());
  std::vector<engine::Object*> shown{quest};
  std::vector<std::string> toasts;
  for (engine::Object* o : TiShi().FuJi()->Children()) {
    // Inactive children stay under the parent; they are not on screen and must not enter the
    // comparison.
    if (!o->ActiveSelf()) continue;
    shown.push_back(o);
    toasts.push_back(o->GetComponentInChildren<engine::ui::Text>()->Value());
  }
  EXPECT_EQ(toasts, (std::vector<std::string>{TiShi().LastTiShi(), TiShi().ShengJiTiShi()}));
  for (size_t i = 0; i < shown.size(); ++i) {
    // Starting at i + 1 compares each pair once and no element with itself: quest line, toast and
    // level make three pairs.
    for (size_t j = i + 1; j < shown.size(); ++j) {
      const engine::ui::Rect& a = engine::ui::RectOf(*shown[i]).WorldRect();
      EXPECT_TRUE(a.Intersect(engine::ui::RectOf(*shown[j]).WorldRect()).Empty())
          << shown[i]->Name() << " covers " << shown[j]->Name();
    }
  }
}

TEST_F(PlayerTest, AutoFightWithNothingToHuntWaitsInIdle) {
  // The same call switches automatic fighting on and off and returns the new setting: true here,
  // false at the end.
  EXPECT_TRUE(player->SetGuaJi());
  Step(50);
  // The town offers no monster: every search ends at once and the next waits a second.
  EXPECT_EQ(State(), PlayerState::idle);
  EXPECT_FALSE(player->SetGuaJi());
}

TEST_F(PlayerTest, BareLookAndPictures) {
  PlayerXingXiang& look = *player->XingXiang();
  // Nothing is worn, so the refresh has to fall back on the bare pictures, keep TouFa visible and
  // switch off the objects of TouKui and both WuQi slots.
  look.GengXinXingXiang();
  EXPECT_EQ(look.Shen->Path(), PlayerXingXiang::kBareBody);
  EXPECT_EQ(look.Shou_L->Path(), PlayerXingXiang::kBareHand);
  EXPECT_EQ(look.Jiao_L->Path(), PlayerXingXiang::kBareFootL);
  EXPECT_EQ(look.Jiao_R->Path(), PlayerXingXiang::kBareFootR);
  EXPECT_TRUE(look.TouFa->GetObject().ActiveSelf());
  EXPECT_FALSE(look.TouKui->GetObject().ActiveSelf());
  EXPECT_FALSE(look.WuQi_L->GetObject().ActiveSelf());
  EXPECT_FALSE(look.WuQi_R->GetObject().ActiveSelf());
}

}  // namespace
