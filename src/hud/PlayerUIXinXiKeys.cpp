// The controls of play on the HUD: the joystick axes walk the character; F (pad X) switches
// auto-play, E or Enter (pad A) enters the teleport point or talks to the NPC at hand, I (pad
// Y, rebindable) or B the bag, C the attribute sheet, Escape the settings when no panel is open (the UI closes
// the top panel first), 1 to 6 the belt slots, the pad's shoulders the first life and mana
// potions. While a panel is open the keys and the pad drive the panel instead.
#include <SDL_gamecontroller.h>

#include <cmath>

#include "creatures/Player.h"
#include "engine/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "items/ItemEnums.h"
#include "ui/GameUIManager.h"
#include "hud/PlayerUIXinXi.h"
#include "hud/YaoDaiItemButton.h"

void PlayerUIXinXi::Update(float dt) {
  // The low-life edges pulse, so they catch the eye without covering the fight.
  pulse += dt;
  if (engine::Object* warning = CanXueTiShiGO.Get(); warning && warning->ActiveSelf()) {
    const float a = 0.55f + 0.45f * std::sin(pulse * 6.0f);
    for (engine::Object* edge : warning->Children()) engine::ui::RectOf(*edge).AnimPose().alpha = a;
  }
  ReadControls();
  // Escape is heard by the UI first, at the start of the next frame: remember whether it
  // will find a panel to close.
  auto* ui = GetRuntime().FindService<engine::ui::UiSystem>();
  panelWasOpen = ui && ui->NavigationActive();
}

void PlayerUIXinXi::PressBelt(int index) {
  if (index < 0 || index >= static_cast<int>(YaoDaiItems.size())) return;
  YaoDaiItemButton* button = YaoDaiItems[static_cast<size_t>(index)].Get();
  if (button && button->GetObject().ActiveSelf()) button->DianJi();
}

void PlayerUIXinXi::ReadControls() {
  Player* player = Player::Instance();
  if (!player) return;
  const engine::Input& input = engine::Input::Instance();
  auto* ui = GetRuntime().FindService<engine::ui::UiSystem>();
  const bool panelOpen = ui && ui->NavigationActive();
  // The UI hears Escape first: it closed a panel that was open when the frame began.
  const bool hadPanel = panelWasOpen;
  if (panelOpen) {
    if (steering) player->SetJoystick(0.0f, 0.0f);  // the keys now move the focus
    steering = false;
    return;
  }
  // Only while someone steers: a character driven by other code keeps its own joystick.
  const engine::Vec2 axes = player->IsZiDongDaGuai() ? engine::Vec2{} : input.Axes();
  if (axes.x != 0.0f || axes.y != 0.0f || steering) player->SetJoystick(axes.x, axes.y);
  steering = axes.x != 0.0f || axes.y != 0.0f;

  if (input.ActionPressed("AutoFight")) SetGuaJi();
  if (input.ActionPressed("Enter")) {
    if (chuanSongMen.Get()) {
      JinRuMap();
    } else if (npcDuiXiang.Get()) {
      OpenJiaoHuUI();
    }
  }
  // The fixed keys are letters too: a text field being edited takes them as text.
  const bool keys = !input.Typing();
  if (input.ActionPressed("BeiBao") || (keys && input.KeyPressed(SDL_SCANCODE_B))) OpenBeiBao();
  if (keys && input.KeyPressed(SDL_SCANCODE_C)) OpenShuXingUI();
  if (input.ActionPressed("Back") && !hadPanel) OpenSheZhi();
  for (int i = 0; keys && i < kYaoDaiCount; ++i) {
    if (input.KeyPressed(static_cast<SDL_Scancode>(SDL_SCANCODE_1 + i))) PressBelt(i);
  }
  const struct {
    int button;
    ItemEffectLeiXing kind;
  } shoulders[] = {{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, ItemEffectLeiXing::AddHP},
                   {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, ItemEffectLeiXing::AddMP}};
  for (const auto& s : shoulders) {
    if (!input.ButtonPressed(s.button)) continue;
    for (size_t i = 0; i < YaoDaiItems.size(); ++i) {
      YaoDaiItemButton* b = YaoDaiItems[i].Get();
      if (b && b->GetObject().ActiveSelf() && b->HasEffect(static_cast<int32_t>(s.kind))) {
        b->DianJi();
        break;
      }
    }
  }
}
