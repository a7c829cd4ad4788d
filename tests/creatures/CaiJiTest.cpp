/*
 * Tests gathering spots for herbs and ore: how long they take, what they drop and what replaces
 * them. The fixture gives the map its spawn points, the map fills them on request, and a hero
 * standing in a spot's area starts it. Each CaiJi call then counts as one physics step of 0.02 s,
 * so the tests turn step counts into seconds. Spots and drops are looked up again under the map's
 * parent objects after each change.
 */
#include <gtest/gtest.h>

#include "LivingWorldFixture.h"
#include "creatures/CaiJiWuClass.h"
#include "creatures/DiaoLuoItem.h"
#include "creatures/KuangShi.h"
#include "engine/Sprite.h"
#include "items/MagicClass.h"

namespace {

class CaiJiTest : public LivingWorldTest {
 protected:
  // Two herb points but one for ore. The points must be added before the clock advances, because
  // that is when the map reads them.
  CaiJiTest() {
    map->AddCaoYaoTF({300, 300});
    map->AddCaoYaoTF({1500, 700});
    map->AddKuangShiTF({900, 300});
    rt.Advance(0.02, 0.02f);  // the map reads its spawn tables
  }
  std::vector<CaiJiWuClass*> Spots(CaiJiLeiXing kind) {
    std::vector<CaiJiWuClass*> out;
    for (CaiJiWuClass* c : map->CaiJiFuJi().GetComponentsInChildren<CaiJiWuClass>(false)) {
      if (c->CaiJiLei() == kind) out.push_back(c);
    }
    return out;
  }
  std::vector<DiaoLuoItem*> Drops() {
    return map->ItemFuJi().GetComponentsInChildren<DiaoLuoItem>(false);
  }
  // Physics steps of gathering until the spot completes (at most 10 s).
  int StepsToFinish(CaiJiWuClass& spot) {
    // The step cap keeps a spot that never completes from hanging the test; the caller's check on
    // the time fails instead.
    int steps = 0;
    while (spot.GetObject().ActiveSelf() && spot.IsStart() && steps < 500) {
      spot.CaiJi();
      ++steps;
    }
    return steps;
  }
};

TEST_F(CaiJiTest, TheSpeedPropertyOfTheKindShortensGathering) {
  const MagicClass herbSpeed(0, AffixesLeiXing::TakeCaiJi_C, "", "", 50, 0, 0.0f, 0);
  struct Case {
    const MagicClass* magic;
    float speed;
    float seconds;
  };
  // A property value of 50 raises the speed from 1 to 1.5, and 5 s / 1.5 = 3.333 s. Whole steps
  // make that 167 × 0.02 = 3.34 s, inside the tolerance of 0.03.
  for (const Case& c : {Case{nullptr, 1.0f, 5.0f}, Case{&herbSpeed, 1.5f, 3.333f}}) {
    map->SuiJiShuaCao();
    CaiJiWuClass& spot = *Spots(CaiJiLeiXing::YaoCao).back();
    TestHero& hero = Hero(spot.GetObject().Position());
    rt.Advance(0.04, 0.02f);
    ASSERT_TRUE(spot.IsStart());  // arrived through the spot's area
    EXPECT_EQ(spot.Player(), &hero);
    EXPECT_TRUE(spot.XinXiGO->ActiveSelf());
    // Arriving has already started the spot; this call hands it the property of the case, where
    // null leaves the speed at 1.
    spot.KaoJin(&hero, c.magic);
    EXPECT_FLOAT_EQ(spot.Speed(), c.speed);
    EXPECT_NEAR(StepsToFinish(spot) * 0.02f, c.seconds, 0.03f);
    // The hero goes before the next case places its own at a new spot.
    hero.GetObject().Destroy();
    rt.Advance(0.04, 0.02f);
  }
}

TEST_F(CaiJiTest, CompletionDropsTheLootAndAnotherSpotOfTheKindTakesItsPlace) {
  map->SuiJiShuaCao();
  map->SuiJiShuaKuang();
  CaiJiWuClass& herb = *Spots(CaiJiLeiXing::YaoCao).front();
  EXPECT_EQ(herb.MiNiMapPath(), "MiniMap/CaiJi_1");
  EXPECT_EQ(Spots(CaiJiLeiXing::KuangShi).front()->MiNiMapPath(), "MiniMap/CaiJi_0");
  EXPECT_EQ(herb.kuangShiSR->Path(), "CaiJiWu/CaiJi_3101");
  // Taken before the herb is finished, to show below that completing a herb refreshes the ore as
  // well.
  const int oreRefreshes = Spots(CaiJiLeiXing::KuangShi).front()->RefreshCount();
  TestHero& hero = Hero(herb.GetObject().Position());
  rt.Advance(0.04, 0.02f);

  // Leaving keeps nothing: coming back starts from 0.
  for (int i = 0; i < 100; ++i) herb.CaiJi();
  // The 100 steps so far are 2 s of the 5 s needed. Had they been kept, the full 5 s expected
  // after the return would come out as 3 s.
  MoveTo(hero, {1900, 900});
  rt.Advance(0.04, 0.02f);
  EXPECT_FALSE(herb.IsStart());
  EXPECT_FALSE(herb.XinXiGO->ActiveSelf());
  MoveTo(hero, herb.GetObject().Position());
  rt.Advance(0.04, 0.02f);
  EXPECT_EQ(herb.T(), 0.0f);

  EXPECT_NEAR(StepsToFinish(herb) * 0.02f, 5.0f, 0.03f);
  EXPECT_FALSE(herb.IsStart());
  bool herbDropped = false;
  for (DiaoLuoItem* d : Drops()) herbDropped = herbDropped || d->Item()->ItemID() == 3101;
  EXPECT_TRUE(herbDropped);
  EXPECT_GT(Spots(CaiJiLeiXing::KuangShi).front()->RefreshCount(), oreRefreshes);
  EXPECT_EQ(Spots(CaiJiLeiXing::YaoCao).size(), 1u);  // the replacement
  EXPECT_EQ(Spots(CaiJiLeiXing::KuangShi).size(), 1u);
}

TEST_F(CaiJiTest, AnOreThatStaysStartsOverInsteadOfFinishingEveryStep) {
  engine::Object* o = nullptr;
  {
    engine::Runtime::BuildScope build(rt);
    o = &scene.CreateObject("KuangShi", &map->CaiJiFuJi());
    o->SetPosition({600, 600});
    o->AddComponent<KuangShi>();
  }
  auto* ore = o->GetComponent<KuangShi>();
  ore->SetCaiJi(CaiJiLeiXing::KuangShi, 1);
  // The hero stands far from the ore at {600, 600}, so the direct KaoJin call starts the
  // gathering, not the area.
  TestHero& hero = Hero({1900, 900});
  ore->KaoJin(&hero, nullptr);
  // At 5 s a round, 11 s completes the ore at 5 s and 10 s and leaves 1 s of a third round.
  // Without the restart, each step after the first 5 s would drop more ore.
  for (int i = 0; i < 550; ++i) ore->CaiJi();  // 11 s at the spot
  EXPECT_TRUE(o->ActiveSelf());
  int ores = 0;  // two ores, each beside its gold roll
  for (DiaoLuoItem* d : Drops()) ores += d->Item()->ItemID() != 999 ? 1 : 0;
  EXPECT_EQ(ores, 2);
  EXPECT_EQ(Spots(CaiJiLeiXing::KuangShi).size(), 1u);  // no replacement spawned
}

}  // namespace
