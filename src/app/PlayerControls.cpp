#include "app/PlayerControls.h"

#include <cmath>

#include "core/GameManager.h"
#include "creatures/Player.h"
#include "data/LanguageDataManager.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/render/Input.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/UiSystem.h"
#include "ui/GameUIManager.h"
#include "ui/PlayerUIXinXi.h"

namespace {

engine::TextRenderer* ScreenText(engine::Object& parent, const char* name, float size,
                                 engine::Vec2 anchor, engine::Vec2 offset) {
  engine::Object& o = parent.GetScene().CreateObject(name, &parent);
  auto* text = o.AddComponent<engine::TextRenderer>();
  text->SetFontSize(size);
  text->SetScreenAnchor(anchor, offset);
  return text;
}

}  // namespace

void PlayerControls::Awake() {
  engine::TextRenderer* t = ScreenText(GetObject(), "Title", 72.0f, {0.5f, 0.4f}, {0, 0});
  t->SetText("Velmorra");
  title = engine::Ref<engine::TextRenderer>(t);
  engine::TextRenderer* h = ScreenText(GetObject(), "Hint", 24.0f, {0.5f, 0.6f}, {0, 0});
  hint = engine::Ref<engine::TextRenderer>(h);
}

bool PlayerControls::AnyPress() const {
  const engine::Input& input = engine::Input::Instance();
  if (input.ActionPressed("Enter") || input.ActionPressed("AutoFight")) return true;
  for (const auto& e : input.PointerEvents()) {
    if (e.kind == engine::Input::PointerKind::Down && !e.captured) return true;
  }
  return input.Axes().Length() > 0.5f;
}

void PlayerControls::UpdateTitle() {
  GameUIManager* ui = GameUIManager::Instance();
  const bool onStartScreen = ui && ui->HasStartUI() && ui->IsStartUIOpen();
  for (auto* text : {title.Get(), hint.Get()}) {
    if (text) text->GetObject().SetActive(onStartScreen);
  }
  if (!onStartScreen) return;
  // A slow pulse on the hint, so the screen reads as waiting rather than frozen.
  sinceTitle += GetRuntime().UnscaledDeltaTime();
  if (engine::TextRenderer* h = hint.Get()) {
    h->SetText(LanguageDataManager::Instance().GetLanguageText("Text_KaiShiYouXi"));
    const float pulse = 0.5f + 0.5f * std::fabs(std::fmod(sinceTitle, 2.0f) - 1.0f);
    h->SetColor(engine::Color::White().WithAlpha(pulse));
  }
  GameManager* game = GameManager::Instance();
  if (game && game->GameIsStart() && AnyPress()) game->JinRuGame();
}

void PlayerControls::Update(float) {
  UpdateTitle();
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
