// The real town on the real content: an NPC and a teleport point tell the HUD when the
// character walks into their area and when it leaves.
#include <gtest/gtest.h>

#include "../core/GameFixture.h"
#include "core/GameManager.h"
#include "core/LoadSceneManager.h"
#include "creatures/NPC.h"
#include "creatures/Player.h"
#include "engine/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/Scene.h"
#include "player/PlayerManager.h"
#include "ui/GameUIManager.h"
#include "dialogue/JiaoHuUI.h"
#include "hud/PlayerUIXinXi.h"
#include "world/ChangJingManager.h"
#include "world/ChuanSongDian.h"

namespace {

class AtHandTest : public GameFixture {
 protected:
  void SetUp() override {
    config.contentDir = testsupport::RealContent();
    ASSERT_TRUE(StartIn("Map0", 0));
    player = Player::Instance();
    hud = PlayerUIXinXi::Instance();
    ASSERT_NE(hud, nullptr);
  }

  // Puts the character at `at` and lets the physics see it.
  void WalkTo(engine::Vec2 at) {
    player->Rbody()->MovePosition(at);
    player->GetObject().SetPosition(at);
    StepFrames(Runtime(), 5);
  }

  engine::Vec2 Far() const { return ChangJingManager::Instance()->GetPlayerV3(0); }

  Player* player = nullptr;
  PlayerUIXinXi* hud = nullptr;
};

TEST_F(AtHandTest, AnNPCTellsTheHUDWhenTheCharacterComesAndGoes) {
  std::vector<NPC*> npcs = ChangJingManager::Instance()->AllNPC();
  ASSERT_FALSE(npcs.empty());
  NPC* npc = npcs.front();
  WalkTo(Far());
  ASSERT_EQ(hud->NPCDuiXing(), nullptr);

  WalkTo(npc->GetObject().Position());
  EXPECT_TRUE(npc->IsPlayerNear());
  EXPECT_EQ(hud->NPCDuiXing(), npc);

  WalkTo(Far());
  EXPECT_FALSE(npc->IsPlayerNear());
  EXPECT_EQ(hud->NPCDuiXing(), nullptr);

  // The talk button opens the NPC panel on the NPC's page; walking away closes it.
  hud->OpenJiaoHuUI();
  ASSERT_NE(UI().JiaoHuUI(), nullptr);
  EXPECT_FALSE(UI().JiaoHuUI()->ActiveSelf()) << "no NPC at hand, nothing to open";
  WalkTo(npc->GetObject().Position());
  hud->OpenJiaoHuUI();
  EXPECT_TRUE(UI().JiaoHuUI()->ActiveSelf());
  EXPECT_EQ(JiaoHuUI::Instance()->NpcData(), npc);
  EXPECT_EQ(JiaoHuUI::Instance()->NeiRong().front(), npc->NPCClass()->TalkNeiRong);
  WalkTo(Far());
  EXPECT_FALSE(UI().JiaoHuUI()->ActiveSelf());
}

TEST_F(AtHandTest, ATeleportPointTellsTheHUDWhoseEnterButtonTravels) {
  // A point the new character may pass.
  ChuanSongDian* point = nullptr;
  const int32_t level = PlayerManager::Instance().PlayerLevel();
  for (ChuanSongDian* p : ChangJingManager::Instance()->GetScene().FindComponents<ChuanSongDian>())
    if (!point && !p->jinRuMapName.empty() && p->JuJueText(level).empty()) point = p;
  ASSERT_NE(point, nullptr);
  WalkTo(Far());
  ASSERT_EQ(hud->ChuanSongMen(), nullptr);

  WalkTo(point->GetObject().Position());
  EXPECT_EQ(hud->ChuanSongMen(), point);
  WalkTo(Far());
  EXPECT_EQ(hud->ChuanSongMen(), nullptr);
  hud->JinRuMap();  // nowhere to go from here
  EXPECT_FALSE(LoadSceneManager::Instance()->IsLoading());

  const std::string target = point->jinRuMapName;
  WalkTo(point->GetObject().Position());
  hud->JinRuMap();
  ASSERT_TRUE(RunUntil([&] { return !LoadSceneManager::Instance()->IsLoading(); }));
  EXPECT_EQ(LoadSceneManager::Instance()->DangQianSceneName(), target);
}

}  // namespace
