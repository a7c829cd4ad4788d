#pragma once

#include <SDL.h>

#include "GameFixture.h"
#include "KeyPress.h"
#include "core/GameManager.h"
#include "core/LoadSceneManager.h"
#include "creatures/Player.h"
#include "engine/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/input/Input.h"
#include "engine/ui/input/UiInput.h"
#include "items/ItemClass.h"
#include "player/PlayerManager.h"
#include "hud/PlayerUIXinXi.h"

/// The real start scene on the real content, in the town with the HUD up (the way the
/// start screens lead there), and the keys of a keyboard.
class HudFixture : public GameFixture {
 protected:
  HudFixture() {
    engine::Input::ResetInstance();
    config.contentDir = testsupport::RealContent();
  }
  ~HudFixture() override { engine::Input::ResetInstance(); }

  void EnterTown() {
    ASSERT_TRUE(BootToStart());
    Game().JinRuGame();
    ASSERT_TRUE(RunUntil([&] {
      return !LoadSceneManager::Instance()->IsLoading() && Player::Instance()->InitCount() > 0;
    }));
    player = Player::Instance();
    hud = PlayerUIXinXi::Instance();
    ASSERT_NE(hud, nullptr);
    // What a window's run adds: the UI hears the keys first (Escape closes a panel).
    engine::ui::AttachUiInput(Runtime());
  }

  PlayerManager& PM() { return PlayerManager::Instance(); }

  /// Wears the content's four-cell belt (a level-20 character strong enough for it, with the
  /// points spent on strength) and puts the stacks (potion, count) into it.
  void WearBelt(std::initializer_list<std::pair<int32_t, int32_t>> stacks) {
    if (const ItemPtr& worn = PM().ZhuangBei_YaoDai()) PM().RemoveZhuangBei(worn);
    PM().GetPlayerDate().SetPlayerLevel(20);
    PM().AddShuXingDian(PlayerManager::kStrCode, 40);
    ASSERT_EQ(PM().UseItem(std::make_shared<ItemClass>(2019, 1, 1), 0), 0);
    for (auto [potion, n] : stacks) {
      auto item = std::make_shared<ItemClass>(potion, 1, n);
      ASSERT_TRUE(PM().AddBeiBaoItem(item));
      ASSERT_EQ(PM().FangRuItem(item), 0);
    }
  }

  void WalkTo(engine::Vec2 at) {
    player->Rbody()->MovePosition(at);
    player->GetObject().SetPosition(at);
    StepFrames(Runtime(), 5);
  }

  void PressKey(SDL_Scancode key) { ::PressKey(Runtime(), key); }

  Player* player = nullptr;
  PlayerUIXinXi* hud = nullptr;
};
