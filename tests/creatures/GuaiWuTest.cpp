#include <gtest/gtest.h>

#include "creatures/DuiBai.h"
#include "engine/render/SpriteRenderer.h"

#include "LivingWorldFixture.h"
#include "creatures/FeiXingWu.h"
#include "engine/Sprite.h"

namespace {

using S = PlayerState;

class GuaiWuTest : public LivingWorldTest {};

TEST_F(GuaiWuTest, TheRowConfiguresKindReachNameAndLife) {
  struct Case {
    int32_t id;
    AttackRangeEnum range;
    float radius;
    bool aggressive;
    int64_t hpMin, hpMax, exp;
  };
  for (const Case& c : {Case{1, AttackRangeEnum::Melee, 30.0f, false, 10, 20, 10},
                        Case{2, AttackRangeEnum::Ranged, 100.0f, true, 18, 30, 25}}) {
    SCOPED_TRACE(c.id);
    for (int spawn = 0; spawn < 20; ++spawn) {
      GuaiWu& m = Monster(c.id, {500, 500});
      EXPECT_EQ(m.GetAttackRangeEnum(), c.range);
      EXPECT_EQ(m.GongJiFanWei->Radius(), c.radius);
      EXPECT_EQ(m.IsZhuDong(), c.aggressive);
      EXPECT_GE(m.HPMax(), c.hpMin);
      EXPECT_LE(m.HPMax(), c.hpMax);
      EXPECT_EQ(m.HP(), m.HPMax());
      EXPECT_EQ(m.GuaiWuEXP(), c.exp);
      EXPECT_EQ(m.Sprite->Path(), "GuaiWuSprites/Guai_" + std::to_string(c.id));
      EXPECT_FALSE(m.XueTiaoUI->ActiveSelf());
      m.YinCang();
    }
  }
  const std::string text = LanguageDataManager::Instance().GetLanguageText("Level");
  EXPECT_EQ(Monster(2, {0, 0}).Name(),
            text + "3 " + LanguageDataManager::Instance().GetLanguageText("GName_2"));
}

// A crowd costs only what the areas can use: a monster's areas meet the character's body and
// never the other monsters' bodies.
TEST_F(GuaiWuTest, AreasOfACrowdMeetOnlyWhatTheirFiltersAccept) {
  const engine::Vec2 centre{500, 500};
  // Four monsters around a spot, well inside each other's detection areas.
  for (engine::Vec2 d : {engine::Vec2{22, 0}, {-22, 0}, {0, 22}, {0, -22}}) Monster(1, centre + d);
  rt.Advance(0.1, 0.02f);
  engine::Physics2D& physics = engine::Physics2D::Of(rt);
  EXPECT_EQ(physics.OverlapCount(), 0u);

  TestHero& hero = Hero(centre);
  rt.Advance(0.1, 0.02f);
  EXPECT_EQ(physics.OverlapCount(), 4u * 2);  // each monster's two areas hold the hero
  for (GuaiWu* m : map->GuaiFuJi().GetComponentsInChildren<GuaiWu>(false)) {
    EXPECT_EQ(m->JianCeDuiXiang(), &hero);
  }
}

TEST_F(GuaiWuTest, APassiveMonsterOnlyAnswersReachAndAttacks) {
  GuaiWu& m = Monster(1, {500, 500});
  TestHero& hero = Hero({570, 500});  // seen, out of reach
  std::vector<S> seen = Watch(m, 3.0f);
  EXPECT_FALSE(Has(seen, S::zhuiJi));
  EXPECT_FALSE(Has(seen, S::attack));
  EXPECT_EQ(m.JingTanCount(), 0);

  // A hit from out of reach: stagger, back to idle, and still no chase.
  MoveTo(hero, m.GetObject().Position() + engine::Vec2{70, 0});
  rt.Advance(0.04, 0.02f);
  m.ShouShang(&hero, 1, AttackRangeEnum::Melee, nullptr);
  EXPECT_EQ(m.Fsm().CurrentID(), S::jiangChi_Hit);
  EXPECT_TRUE(m.XueTiaoUI->ActiveSelf());
  EXPECT_TRUE(m.IsZhanDou());
  seen = Watch(m, 1.0f);
  EXPECT_TRUE(Has(seen, S::idle));
  EXPECT_FALSE(Has(seen, S::zhuiJi));

  // In reach: it attacks; out of reach but in sight: it follows.
  MoveTo(hero, m.GetObject().Position() + engine::Vec2{20, 0});
  seen = Watch(m, 3.0f, [&] { return hero.hitsTaken > 0; });
  EXPECT_TRUE(Has(seen, S::attack));
  EXPECT_GT(hero.hitsTaken, 0);
  MoveTo(hero, m.GetObject().Position() + engine::Vec2{60, 0});
  seen = Watch(m, 0.1f);
  EXPECT_TRUE(Has(seen, S::zhuiJi));
}

TEST_F(GuaiWuTest, AnAggressiveMonsterChasesOnSightAndHitsInReach) {
  // 3 fights in melee (reach 30), 2 shoots (reach 100, further than it sees).
  struct Case {
    int32_t id;
    float distance;
    bool chases;
  };
  for (const Case& c : {Case{3, 70.0f, true}, Case{2, 90.0f, false}}) {
    SCOPED_TRACE(c.id);
    GuaiWu& m = Monster(c.id, {500, 500});
    TestHero& hero = Hero({500 + c.distance, 500});
    std::vector<S> seen = Watch(m, 0.1f);
    EXPECT_EQ(Has(seen, S::zhuiJi), c.chases);
    if (c.chases) {
      EXPECT_EQ(m.JingTanCount(), 1);
      // The exclamation mark shows over its head for a moment.
      const auto* bubble = m.DuiBaiUI->GetComponent<DuiBai>();
      ASSERT_NE(bubble, nullptr);
      EXPECT_TRUE(bubble->IsEmoteShowing());
      EXPECT_EQ(bubble->BiaoQingImage->Path(), DuiBai::kEmotePath);
      // Following already: a second sighting neither cries out nor restarts the chase.
      TestHero& other = Hero({1500, 900});
      const engine::Vec2 start = m.ChuShiZuoBiao();
      m.AddJianCe(&other);
      EXPECT_EQ(m.JingTanCount(), 1);
      EXPECT_EQ(m.ChuShiZuoBiao(), start);
      m.RemoveJianCe(&other);
      other.GetObject().Destroy();
    }
    seen = Watch(m, 5.0f, [&] { return hero.hitsTaken > 0; });
    EXPECT_TRUE(Has(seen, S::attack));
    EXPECT_GT(hero.hitsTaken, 0);  // a blow or a projectile reached it
    m.YinCang();
    hero.GetObject().Destroy();
    rt.Advance(0.04, 0.02f);
  }
}

TEST_F(GuaiWuTest, AChaseEndsFiveHundredUnitsOutAndWalksBack) {
  GuaiWu& m = Monster(1, {100, 500});
  TestHero& hero = Hero({180, 500});
  rt.Advance(0.04, 0.02f);
  m.RemoveGongJi(&hero);  // as when the hero steps out of reach: the chase begins
  ASSERT_EQ(m.Fsm().CurrentID(), S::zhuiJi);
  const engine::Vec2 start = m.ChuShiZuoBiao();
  float farthest = 0.0f;
  std::vector<S> seen{S::zhuiJi};
  for (int i = 0; i < 50 * 30 && !(Has(seen, S::fanHui) && seen.back() == S::idle); ++i) {
    // The hero runs away faster than the monster walks.
    MoveTo(hero, hero.GetObject().Position() + engine::Vec2{1.2f, 0});
    rt.Advance(0.02, 0.02f);
    if (m.Fsm().CurrentID() != seen.back()) seen.push_back(m.Fsm().CurrentID());
    farthest = std::max(farthest, engine::Vec2::Distance(m.GetObject().Position(), start));
  }
  EXPECT_TRUE(Has(seen, S::fanHui));
  EXPECT_EQ(seen.back(), S::idle);
  EXPECT_GT(farthest, 500.0f);
  EXPECT_LT(farthest, 505.0f);
  EXPECT_LT(engine::Vec2::Distance(m.GetObject().Position(), start), 5.0f);
}

TEST_F(GuaiWuTest, APhysicalKillStaggersIdlesDiesAndIsReplacedAfterASecond) {
  for (engine::Vec2 p : {engine::Vec2{300, 300}, engine::Vec2{900, 300}, engine::Vec2{1500, 700}}) {
    map->AddGuaiWuTF(p);
  }
  rt.Advance(0.02, 0.02f);  // the map reads its spawn table
  map->ShuaGuai();
  rt.Advance(0.04, 0.02f);
  ASSERT_EQ(LiveMonsters(), 3u);
  std::vector<GuaiWu*> all = map->GetObject().GetComponentsInChildren<GuaiWu>(false);
  GuaiWu& m = *all.front();
  const int refreshes = all.back()->MarkerRefreshCount();
  TestHero& hero = Hero({1900, 100});

  m.ShouShang(&hero, 1000, AttackRangeEnum::Melee, nullptr);
  EXPECT_TRUE(m.IsDead());
  EXPECT_EQ(m.Fsm().CurrentID(), S::jiangChi_Hit);
  EXPECT_EQ(all.back()->MarkerRefreshCount(), refreshes + 1);  // every marker refreshed
  std::vector<S> seen = Watch(m, 0.9f);
  EXPECT_EQ(seen, (std::vector<S>{S::jiangChi_Hit, S::idle, S::die}));
  EXPECT_TRUE(m.GetObject().ActiveSelf());
  EXPECT_EQ(LiveMonsters(), 2u);

  rt.Advance(0.2, 0.02f);
  EXPECT_EQ(LiveMonsters(), 3u);                              // back to the population of the map
  m.ShouShang(&hero, 1000, AttackRangeEnum::Melee, nullptr);  // one more kill, one more spawn
  m.YinCang();                                                // hidden early: still one spawn
  for (int step = 0; step < 60; ++step) {
    rt.Advance(0.02, 0.02f);
    ASSERT_EQ(map->GuaiWuCount(), 3) << step;
  }
  EXPECT_EQ(LiveMonsters(), 3u);
}

}  // namespace
