#include "app/PlayerControls.h"

#include "creatures/Player.h"
#include "engine/render/Input.h"
#include "engine/ui/UiSystem.h"
#include "ui/GameUIManager.h"
#include "ui/PlayerUIXinXi.h"

void PlayerControls::Update(float) {
  Player* player = Player::Instance();
  GameUIManager* ui = GameUIManager::Instance();
  if (!player || !ui || !ui->IsPlayerUIOpen()) return;

  const engine::Input& input = engine::Input::Instance();
  // While a panel is open the keys and the pad move the focus there, not the character.
  auto* uiSystem = GetRuntime().FindService<engine::ui::UiSystem>();
  if (uiSystem && uiSystem->NavigationActive()) {
    player->SetJoystick(0.0f, 0.0f);
    return;
  }
  const engine::Vec2 axes = input.Axes();
  player->SetJoystick(axes.x, axes.y);
  if (input.ActionPressed("AutoFight")) player->SetGuaJi();
  // The bag opens on the equipment view; Escape or its X closes it.
  if (input.ActionPressed("BeiBao")) ui->OpenCloseBeiBao(true, 0);
  if (input.ActionPressed("Enter")) {
    // The enter button on a teleport point, else the talk button beside an NPC.
    if (PlayerUIXinXi* hud = PlayerUIXinXi::Instance()) {
      if (hud->ChuanSongMen()) hud->JinRuMap();
      else hud->OpenJiaoHuUI();
    }
  }
}
