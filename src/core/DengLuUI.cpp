/*
 * Builds the login and registration screens in code and moves the player between them. Each Awake
 * lays out a titled column of fields and buttons and wires the clicks; the switches themselves go
 * through KaiShiUI, which opens and closes the screens. Store login takes a separate path:
 * SetService supplies the service, SetUI shows whether it can be used, and TapDengLu runs the
 * login and enters the game from its callback.
 */
#include "core/DengLuUI.h"

#include "core/GameManager.h"
#include "core/KaiShiUI.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "ui/PanelParts.h"

namespace w = engine::ui::widgets;
using engine::ui::RectOf;

namespace {

constexpr engine::Vec2 kField{620, 84};
constexpr engine::Vec2 kButton{300, 96};

// A column of the panel's rows, under its title.
engine::Object& Column(engine::Object& box) {
  // The layout group places the children in the order they are added, so the order of the calls in
  // Awake is the order on screen.
  engine::Object& col = w::Node(box, "Rows", {660, 520});
  RectOf(col).Stretch({40, 40, 120, 40});
  auto* g = col.AddComponent<engine::ui::VerticalLayoutGroup>();
  g->spacing = 22;
  g->childAlignment = engine::ui::TextAnchor::UpperCenter;
  return col;
}

using Content = engine::ui::InputField::ContentType;

engine::Ref<engine::ui::InputField> Field(engine::Object& col, const std::string& name,
                                          Content content = Content::Standard) {
  // The label is left empty here; the callers attach a placeholder by its language key instead.
  engine::ui::InputField& field = w::MakeInputField(col, name, "", kField);
  field.contentType = content;  // a password never shows on screen
  return engine::Ref<engine::ui::InputField>(&field);
}

// A row of buttons side by side.
engine::Object& ButtonRow(engine::Object& col) {
  engine::Object& row = w::Node(col, "Buttons", {660, kButton.y});
  auto* g = row.AddComponent<engine::ui::HorizontalLayoutGroup>();
  g->spacing = 40;
  g->childAlignment = engine::ui::TextAnchor::MiddleCenter;
  return row;
}

void LogError(const engine::StoreLogin::Error& e) {
  engine::Log::Info("encounter exception:" + std::to_string(e.code) + " message:" + e.message);
  // Backing out of the login is the player's choice, so it is logged as information and not as an
  // error. The code and message are logged in both cases.
  if (e.code == engine::StoreLogin::kCancelled) {
    engine::Log::Info("登录取消");
  } else {
    engine::Log::Error("登陆错误！");
  }
}

}  // namespace

void DengLuUI::Awake() {
  engine::Object& box = KaiShiPanel(GetObject(), "DengLuUI", false, {760, 660});
  KaiShiTitle(panelparts::YuYanText(box, "Text_DengLu", 52, {700, 90}));
  engine::Object& col = Column(box);
  // The placeholder call dereferences the new reference, so each field must be made before its
  // placeholder.
  ZhangHao = Field(col, "ZhangHao");
  panelparts::YuYanPlaceholder(*ZhangHao, "Text_ZhangHao");
  MiMa = Field(col, "MiMa", Content::Password);
  panelparts::YuYanPlaceholder(*MiMa, "Text_MiMa");
  engine::Object& row = ButtonRow(col);
  DengLuButton = engine::Ref<engine::ui::Button>(&panelparts::YuYanButton(row, "Text_DengLu", kButton));
  ZhuCeButton = engine::Ref<engine::ui::Button>(&panelparts::YuYanButton(row, "Text_ZhuCe", kButton));
  // Sits in the column and not in the button row, as wide as the input fields, with its hint text
  // directly below.
  TapDengLuButton = engine::Ref<engine::ui::Button>(
      &panelparts::YuYanButton(col, "Text_TapDengLu", {kField.x, kButton.y}));
  TapTiShiText = engine::Ref<engine::ui::Text>(&panelparts::YuYanText(col, "Text_TapBuKeYong", 26, {620, 40}));
  TapTiShiText->color = engine::ui::Skin::kDimColor;

  DengLuButton->onClick.AddListener([this] { DengLu(); });
  ZhuCeButton->onClick.AddListener([this] { OpenZhuCeUI(); });
  TapDengLuButton->onClick.AddListener([this] { TapDengLu(); });
}

// Call before SetUI, which reads both values; a service set later has no effect on the button
// until SetUI runs again.
void DengLuUI::SetService(std::shared_ptr<engine::StoreLogin> s, std::string id) {
  service = std::move(s);
  clientId = std::move(id);
}

void DengLuUI::SetUI() {
  ++initCount;
  // No service and an unavailable one look the same to the player: the store button is disabled
  // and the hint is shown. With an available service the button works and the hint is hidden.
  const bool store = service && service->Available();
  if (service) service->Init(clientId);
  if (engine::ui::Button* b = TapDengLuButton.Get()) b->interactable = store;
  if (engine::ui::Text* t = TapTiShiText.Get()) t->GetObject().SetActive(!store);
  // Gives the keyboard and the pad a starting point on this screen.
  if (engine::ui::Button* b = DengLuButton.Get()) engine::ui::UiSystem::Of(GetRuntime()).Focus(b);
}

void DengLuUI::DengLu() {
  // Without a KaiShiUI the click does nothing. Otherwise the registration screen is closed and the
  // JiaoSe screen opened.
  if (KaiShiUI* k = kaiShiUI.Get()) {
    k->OpenCloseZhuCeUI(false);
    k->OpenCloseJiaoSeUI(true);
  }
}

void DengLuUI::OpenZhuCeUI() {
  if (KaiShiUI* k = kaiShiUI.Get()) {
    // Closes this screen before opening the other; ZhuCeUI::DengLu is the way back.
    k->OpenCloseDengLuUI(false);
    k->OpenCloseZhuCeUI(true);
  }
}

void DengLuUI::TapDengLu() {
  // The callbacks capture this copy and never `this`, so the service stays alive until they are
  // released, even if the screen is destroyed first.
  std::shared_ptr<engine::StoreLogin> s = service;
  if (!s) return;
  // Nothing here outlives the start screens: the profile arrives after they are gone.
  s->Login(
      [s](const std::string&) {
        engine::Log::Info("store login succeeded");
        // The game is entered before the profile is requested. The profile is only logged, so a
        // failure there goes to LogError and does not hold the player back.
        if (GameManager* game = GameManager::Instance()) game->JinRuGame();
        s->FetchProfile(
            [](const engine::StoreLogin::Profile& p) {
              engine::Log::Info("store profile: " + p.name + " (" + p.openId + ")");
            },
            LogError);
      },
      LogError);
}

void ZhuCeUI::Awake() {
  engine::Object& box = KaiShiPanel(GetObject(), "ZhuCeUI", true, {760, 700});
  // Closing the panel takes the same way as the DengLu button, so the player lands on the login
  // screen and not on an empty one.
  if (auto* panel = GetObject().GetComponent<engine::ui::Panel>()) panel->onClose = [this] { DengLu(); };
  KaiShiTitle(panelparts::YuYanText(box, "Text_ZhuCe", 52, {700, 90}));
  engine::Object& col = Column(box);
  ZhangHao = Field(col, "ZhangHao");
  panelparts::YuYanPlaceholder(*ZhangHao, "Text_ZhangHao");
  // The password is asked for twice, in two masked fields with different placeholders.
  MiMa_00 = Field(col, "MiMa_00", Content::Password);
  panelparts::YuYanPlaceholder(*MiMa_00, "Text_MiMa");
  MiMa_01 = Field(col, "MiMa_01", Content::Password);
  panelparts::YuYanPlaceholder(*MiMa_01, "Text_QueRenMiMa");
  engine::Object& row = ButtonRow(col);
  ZhuCeButton = engine::Ref<engine::ui::Button>(&panelparts::YuYanButton(row, "Text_ZhuCe", kButton));
  DengLuButton = engine::Ref<engine::ui::Button>(&panelparts::YuYanButton(row, "Text_DengLu", kButton));
  ZhuCeButton->onClick.AddListener([this] { ZhuCe(); });
  DengLuButton->onClick.AddListener([this] { DengLu(); });
}

void ZhuCeUI::DengLu() {
  // The mirror of DengLuUI::OpenZhuCeUI: one screen closes, the other opens, and nothing happens
  // without a KaiShiUI.
  if (KaiShiUI* k = kaiShiUI.Get()) {
    k->OpenCloseZhuCeUI(false);
    k->OpenCloseDengLuUI(true);
  }
}
