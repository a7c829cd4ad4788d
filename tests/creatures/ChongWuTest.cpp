// The pet on the real town: egg, hatching, following and fetching.
#include <gtest/gtest.h>

#include "../core/GameFixture.h"
#include "core/GameManager.h"
#include "core/LoadSceneManager.h"
#include "data/LanguageDataManager.h"
#include "creatures/ChongWu.h"
#include "creatures/Player.h"
#include "engine/physics/Collider2D.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "items/ItemClass.h"
#include "items/ItemsData.h"
#include "player/PlayerManager.h"
#include "world/ChangJingManager.h"

namespace {

// Puts the character in the town with an egg that was added to the bag and used, which leaves its
// pet active. The tests keep the egg's pointer, so they can change the item behind the pet
// afterwards.
class ChongWuTest : public GameFixture {
 protected:
  void SetUp() override {
    config.contentDir = testsupport::RealContent();
    ASSERT_TRUE(StartIn("Map0", 0));
    egg = std::make_shared<ItemClass>(5001, 1, 1);
    PlayerManager& pm = PlayerManager::Instance();
    ASSERT_TRUE(pm.AddBeiBaoItem(egg));
    egg->GetMiaoShu();  // what the item page does before the button is pressed
    ASSERT_EQ(pm.UseItem(egg, 0), 0);
    pet = ChongWu::Instance();
    ASSERT_NE(pet, nullptr);
    ASSERT_TRUE(pet->GetObject().ActiveSelf());
    player = Player::Instance();
  }

  void Steps(int n) {
    // Each frame lasts one fixed step, so n counts simulation steps and results do not depend on
    // the machine's speed.
    for (int i = 0; i < n; ++i) Runtime().Frame(engine::Runtime::kFixedStep);
  }
  PlayerState State() { return pet->Fsm().CurrentID(); }
  // Something worth fetching, thrown to the ground beside the pet.
  // Loot on the ground (a thrown item would wait for the character to leave and come back).
  void DropBesidePet(engine::Vec2 offset) {
    ChangJingManager::Instance()->RenDiaoItem(std::make_shared<ItemClass>(1001, 1, 1),
                                              pet->GetObject().Position() + offset);
  }

  ItemPtr egg;
  ChongWu* pet = nullptr;
  Player* player = nullptr;
};

TEST_F(ChongWuTest, AnEggNeverFetchesButFollowsBeyondAHundredUnits) {
  ASSERT_FALSE(egg->IsFuHua());
  EXPECT_EQ(pet->ChongWuSprite()->Path(), "ChongWuSprites/ChongWu_5001");
  EXPECT_FALSE(pet->IsSearchAreaActive());
  // Counted after the egg was used, so the comparison holds whether or not using it takes it out
  // of the bag.
  const size_t bag = PlayerManager::Instance().InventoryList().size();
  DropBesidePet({20, 0});
  Steps(100);
  EXPECT_NE(State(), PlayerState::shiQu);
  // The state is read only after the last step; an unchanged bag also rules out a fetch completed
  // in between.
  EXPECT_EQ(PlayerManager::Instance().InventoryList().size(), bag);

  // The distances lie on either side of the hundred units: at 90 the pet stays idle, at 140 it
  // follows.
  struct Case {
    float distance;
    PlayerState state;
  } cases[] = {{90.0f, PlayerState::idle}, {140.0f, PlayerState::genSui}};
  for (const Case& c : cases) {
    pet->ChuShiHuaZuoBiao(player->GetObject().Position() + engine::Vec2{c.distance, 0});
    Steps(2);
    EXPECT_EQ(State(), c.state) << c.distance;
  }
}

TEST_F(ChongWuTest, AHatchedPetFetchesTheDropIntoTheBag) {
  egg->ItemsData()->FuHuaTime = 1e6f;  // incubated long enough
  // Called right after the incubation time is written, so the pet hatches here without the test
  // waiting for it in game time.
  pet->GengXinZhuangTai();
  ASSERT_TRUE(pet->IsFuHua());
  EXPECT_EQ(pet->ChongWuSprite()->Path(), "ChongWuSprites/ChongWu_5001_1");
  EXPECT_TRUE(pet->IsSearchAreaActive());
  EXPECT_TRUE(pet->JianCeCollider()->Enabled());

  const size_t bag = PlayerManager::Instance().InventoryList().size();
  DropBesidePet({60, 30});
  bool fetching = false;
  // Runs until the bag grows, for at most 300 steps. The state is sampled after every step because
  // the pet may have left shiQu by the time the loop ends.
  for (int i = 0; i < 300 && PlayerManager::Instance().InventoryList().size() == bag; ++i) {
    Steps(1);
    fetching = fetching || State() == PlayerState::shiQu;
  }
  EXPECT_TRUE(fetching);
  EXPECT_EQ(PlayerManager::Instance().InventoryList().size(), bag + 1);
}

// The name over the pet is the item's, read again on a language switch.
TEST_F(ChongWuTest, ThePetsNameFollowsALanguageSwitch) {
  LanguageDataManager& text = LanguageDataManager::Instance();
  // A copy, so it still holds the old name after the switch.
  const std::string before = pet->NameText()->Text();
  ASSERT_EQ(before, text.GetLanguageText("ItemName_5001"));
  text.SetCurrentLanguageValue(static_cast<int32_t>(Language::English));
  // No frame runs in between, so the label has to change within the switch itself. Without this
  // check, a name that is the same in both languages would let the next line pass on a label that
  // was never updated.
  EXPECT_NE(pet->NameText()->Text(), before);
  EXPECT_EQ(pet->NameText()->Text(), text.GetLanguageText("ItemName_5001"));
}

}  // namespace
