// The character's picture layers and eyes, with equipment of the real item table.
#include <gtest/gtest.h>

#include "../core/GameFixture.h"
#include "core/GameManager.h"
#include "core/LoadSceneManager.h"
#include "creatures/Player.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "items/ItemClass.h"
#include "player/PlayerManager.h"
#include "player/PlayerXingXiang.h"
#include "player/YanJing.h"

namespace {

// Runs the game on the real content folder and reads the picture paths and visibility of the
// layers after items are put on through PlayerManager.
class XingXiangTest : public GameFixture {
 protected:
  void SetUp() override {
    // The content folder is set before StartIn so that the game starts with the real item table.
    config.contentDir = testsupport::RealContent();
    ASSERT_TRUE(StartIn("Map0", 0));
    PlayerManager::Instance().GetPlayerDate().SetPlayerLevel(10);
    look = Player::Instance()->XingXiang();
  }

  // The item passes through the bag and is then used, as in play. A failed ASSERT here leaves just
  // this helper, so the test itself goes on with the next item.
  void Wear(int32_t id) {
    auto item = std::make_shared<ItemClass>(id, 1, 1);
    PlayerManager& pm = PlayerManager::Instance();
    ASSERT_TRUE(pm.AddBeiBaoItem(item));
    item->GetMiaoShu();  // what the item page does before the button is pressed
    ASSERT_EQ(pm.UseItem(item, 0), 0) << id;
  }

  static bool Shown(const engine::Ref<engine::Sprite>& layer) {
    return layer->GetObject().ActiveSelf();
  }

  PlayerXingXiang* look = nullptr;
};

TEST_F(XingXiangTest, EquipmentPicksEachLayersPicture) {
  Wear(2015);  // boots
  EXPECT_EQ(look->Jiao_L->Path(), "ZhuangBeiSprite/ZB_2015_L");
  EXPECT_EQ(look->Jiao_R->Path(), "ZhuangBeiSprite/ZB_2015_R");
  // No body armour has been worn, so putting on boots must leave the body at its bare picture.
  EXPECT_EQ(look->Shen->Path(), PlayerXingXiang::kBareBody);

  Wear(2001);  // a helmet hides the hair
  EXPECT_TRUE(Shown(look->TouKui));
  EXPECT_EQ(look->TouKui->Path(), "ZhuangBeiSprite/ZB_2001");
  EXPECT_FALSE(Shown(look->TouFa));
  // The circlet replaces the helmet in the same layer, so the hair hidden a moment ago has to be
  // switched on again.
  Wear(2020);  // a circlet keeps it
  EXPECT_EQ(look->TouKui->Path(), "ZhuangBeiSprite/ZB_2020");
  EXPECT_TRUE(Shown(look->TouFa));

  Wear(1001);  // the main-hand weapon layer shows the weapon
  EXPECT_TRUE(Shown(look->WuQi_L));
  EXPECT_EQ(look->WuQi_L->Path(), "ZhuangBeiSprite/ZB_1001");
  EXPECT_FALSE(Shown(look->WuQi_R));
  Player::Instance()->YinCangWuQi(0, false);
  EXPECT_FALSE(Shown(look->WuQi_L));

  // The parent object is switched off, which takes the layers below it out of view together,
  // whatever their own state.
  Player::Instance()->SetYouLing(true);
  EXPECT_TRUE(look->IsYouLing());
  EXPECT_FALSE(look->PlayerGO->ActiveSelf());
}

TEST_F(XingXiangTest, EyesOfAStyleBlinkThroughTheirThreePictures) {
  // The blinker sits on the same object as the eye sprite whose picture it changes.
  YanJing* eyes = look->YanJingWaiXiang->GetObject().GetComponent<YanJing>();
  ASSERT_NE(eyes, nullptr);
  // The style number becomes part of the three paths: 3 gives YanJing_3_00, YanJing_3_01 and
  // YanJing_3_02, in blink order.
  eyes->SetID(3);
  EXPECT_EQ(eyes->Sprites()[0], "PlayerSprite/YanJing_3_00");
  EXPECT_EQ(eyes->Sprites()[1], "PlayerSprite/YanJing_3_01");
  EXPECT_EQ(eyes->Sprites()[2], "PlayerSprite/YanJing_3_02");

  // The first blink comes after 2 s and shows pictures 1 and 2 for 0.15 s in all, then 0.
  std::vector<std::string> shown;
  // Holds the frame number at which the entry of the same index in `shown` appeared. Both lists
  // grow on a change of picture, not on each frame.
  std::vector<int> since;
  // The run has to last beyond the first wait and the blink after it, or fewer than four pictures
  // are recorded.
  for (int i = 0; i < 400; ++i) {
    Runtime().Frame(engine::Runtime::kFixedStep);
    const std::string& now = look->YanJingWaiXiang->Path();
    if (shown.empty() || shown.back() != now) {
      shown.push_back(now);
      since.push_back(i);
    }
  }
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ(shown[0], "PlayerSprite/YanJing_3_00");
  EXPECT_EQ(shown[1], "PlayerSprite/YanJing_3_01");
  EXPECT_EQ(shown[2], "PlayerSprite/YanJing_3_02");
  EXPECT_EQ(shown[3], "PlayerSprite/YanJing_3_00");
  // The eyes are shut from the arrival of picture 1 to the return of picture 0. Time is counted in
  // whole steps, hence the tolerance: with steps of 0.02 s, 8 of them would read 0.16.
  const float shut = static_cast<float>(since[3] - since[1]) * engine::Runtime::kFixedStep;
  EXPECT_NEAR(shut, 0.15f, 0.03f);
  // After the blink the waiting time must lie between 2 and 6 s.
  EXPECT_GE(eyes->JianGeTime(), 2.0f);
  EXPECT_LE(eyes->JianGeTime(), 6.0f);
}

}  // namespace
