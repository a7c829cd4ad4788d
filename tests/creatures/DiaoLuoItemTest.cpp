/*
 * Follows a dropped item from its spawn on the map, through its jump, to being picked up, refused
 * or expired. The fixture installs a pick-up callback that logs each offered item and answers with
 * bagHasRoom, so a test decides whether the bag accepts it. Tests drop an item through the map,
 * advance time in steps of 0.02 s and then read the item's state and the list of offers.
 */
#include <gtest/gtest.h>

#include "LivingWorldFixture.h"
#include "creatures/DiaoLuoItem.h"
#include "engine/Sprite.h"

namespace {

class DiaoLuoItemTest : public LivingWorldTest {
 protected:
  DiaoLuoItemTest() {
    DiaoLuoItem::SetShiQuFunc([this](const ItemPtr& item) {
      offered.push_back(item);
      return bagHasRoom;
    });
    rt.Advance(0.02, 0.02f);
  }
  // The callback is static and captures this fixture, so it must be removed before the fixture is
  // gone.
  ~DiaoLuoItemTest() override { DiaoLuoItem::SetShiQuFunc(nullptr); }

  DiaoLuoItem& Drop(ItemPtr item, engine::Vec2 at, bool isDiu = false) {
    if (isDiu) {
      map->DiuQiItem(std::move(item), at);
    } else {
      map->RenDiaoItem(std::move(item), at);
    }
    DiaoLuoItem* last = nullptr;
    // The new item is looked up as the last active one under the map's item node. Tests that drop
    // repeatedly therefore hide each item before the next drop.
    for (DiaoLuoItem* d : map->ItemFuJi().GetComponentsInChildren<DiaoLuoItem>(false)) last = d;
    return *last;
  }
  // The pet's pick-up area: a trigger tagged "ChongWu".
  engine::Object& PetArea(engine::Vec2 at) {
    engine::Runtime::BuildScope build(rt);
    engine::Object& o = scene.CreateObject("ChongWu");
    o.SetTag("ChongWu");
    o.SetLayer(GetCreatureLayers().area);
    o.SetPosition(at);
    o.AddComponent<engine::Rigidbody2D>();
    o.AddComponent<engine::CircleCollider2D>(30.0f, true);
    return o;
  }

  std::vector<ItemPtr> offered;
  bool bagHasRoom = true;
};

TEST_F(DiaoLuoItemTest, ThrownItemsLandThirtyOffLootWithinTwenty) {
  for (bool isDiu : {true, false}) {
    // Repeated because the landing spot varies. A thrown item dropped at 500 ends at 470 or 530 on
    // each axis, while loot may land anywhere from 480 to 520.
    for (int i = 0; i < 12; ++i) {
      DiaoLuoItem& d = Drop(std::make_shared<ItemClass>(1001, 1, 1), {500, 500}, isDiu);
      rt.Advance(0.6, 0.02f);
      const engine::Vec2 off = d.GetObject().Position() - engine::Vec2{500, 500};
      if (isDiu) {
        EXPECT_NEAR(std::abs(off.x), 30.0f, 1e-3f);
        EXPECT_NEAR(std::abs(off.y), 30.0f, 1e-3f);
      } else {
        EXPECT_LE(std::abs(off.x), 20.0f);
        EXPECT_LE(std::abs(off.y), 20.0f);
      }
      d.YinCang();
    }
  }
}

TEST_F(DiaoLuoItemTest, NotPickableDuringItsJumpThenTakenByTheCharacter) {
  TestHero& hero = Hero({500, 500});
  DiaoLuoItem& d = Drop(std::make_shared<ItemClass>(1001, 1, 1), {500, 500});
  // The hero already stands on the spot, so an empty list shows that the jump itself blocks the
  // pick-up.
  rt.Advance(0.4, 0.02f);
  EXPECT_FALSE(d.CanShiQu());
  EXPECT_TRUE(offered.empty());
  EXPECT_FALSE(d.ItemName->GetObject().ActiveSelf());
  rt.Advance(0.2, 0.02f);
  // Landed within 20 of the hero's body: picked up at once.
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_FALSE(d.GetObject().ActiveSelf());
  EXPECT_EQ(PoolManager::Instance().GetPool(DiaoLuoItem::kPool)->stack.size(), 1u);
  (void)hero;
}

TEST_F(DiaoLuoItemTest, ThePetsAreaPicksUpToo) {
  DiaoLuoItem& d = Drop(std::make_shared<ItemClass>(1001, 1, 1), {800, 500});
  rt.Advance(0.6, 0.02f);
  EXPECT_TRUE(offered.empty());
  // The area appears after the landing and there is no hero, so the one offer must come from the
  // area.
  PetArea({800, 500});
  rt.Advance(0.06, 0.02f);
  EXPECT_EQ(offered.size(), 1u);
  EXPECT_FALSE(d.GetObject().ActiveSelf());
}

TEST_F(DiaoLuoItemTest, AFullBagLeavesItLyingUntilItExpires) {
  bagHasRoom = false;
  Hero({500, 500});
  DiaoLuoItem& d = Drop(std::make_shared<ItemClass>(1001, 1, 5), {500, 500});
  rt.Advance(1.0, 0.02f);
  // One offer only, although the hero stays beside the item: a refused item is not offered again
  // on each step.
  EXPECT_EQ(offered.size(), 1u);
  EXPECT_TRUE(d.GetObject().ActiveSelf());
  EXPECT_EQ(d.ItemName->Text(), d.Item()->CiZhuiName() + d.Item()->ItemName() + " 5");
  // Brackets the item's life: still there after 1.0 + 28.8 = 29.8 s, gone after 30.2 s.
  rt.Advance(28.8, 0.02f);
  EXPECT_TRUE(d.GetObject().ActiveSelf());
  rt.Advance(0.4, 0.02f);
  EXPECT_FALSE(d.GetObject().ActiveSelf());
}

TEST_F(DiaoLuoItemTest, AnEmptyItemIsRemovedWithoutReachingTheBag) {
  DiaoLuoItem& d = Drop(std::make_shared<ItemClass>(1001, 1, 0), {500, 500});
  rt.Advance(0.6, 0.02f);
  // Called directly, as nobody is near to trigger it. The count of 0 is what keeps the item from
  // the callback.
  d.ShiQuItem();
  EXPECT_TRUE(offered.empty());
  EXPECT_FALSE(d.GetObject().ActiveSelf());
}

TEST_F(DiaoLuoItemTest, GlowFromRareUpAndTheCountInTheLabel) {
  struct Case {
    ItemQuality q;
    bool glows;
    engine::Color colour;
  };
  for (const Case& c :
       {Case{ItemQuality::Magic, false, {}}, Case{ItemQuality::Crafted, true, {1, 0.6f, 0, 1}},
        Case{ItemQuality::Unique, true, {0.7f, 0.65f, 0.4f, 1}}}) {
    DiaoLuoItem& d =
        Drop(std::make_shared<ItemClass>(1002, static_cast<int32_t>(c.q), 1), {500, 500});
    EXPECT_EQ(d.GuangXiaoSprite->GetObject().ActiveSelf(), c.glows);
    // The colour is compared only when the glow is on; the Magic case leaves it at its default.
    if (c.glows) {
      EXPECT_EQ(d.GuangXiaoSprite->GetColor(), c.colour);
    }
    // A count of 1 adds no number to the label, unlike the stack of 5 in the full-bag test.
    EXPECT_EQ(d.ItemName->Text(), d.Item()->CiZhuiName() + d.Item()->ItemName());
    EXPECT_EQ(d.ItemIcon->Path(), d.Item()->ItemSprite());
    d.YinCang();
  }
}

}  // namespace
