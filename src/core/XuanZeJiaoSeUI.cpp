/*
 * Builds the character selection and creation panels in code and moves between them.
 * XuanZeJiaoSeUI::Awake makes a row of CunDangUI slots; its SetUI later hands each slot an index,
 * its data and a pointer back to the panel. A choice travels from a slot's button, or from slot
 * 0's own SetUI, through DianJi to SetPlayerDateID, which updates the highlights and the enter
 * button's text. Awake has to run before SetUI, which finds no slots otherwise. Both panels open
 * and close each other through kaiShiUI and skip that step while it is unset.
 */
#include "core/XuanZeJiaoSeUI.h"

#include <cstdio>

#include "core/GameManager.h"
#include "core/KaiShiUI.h"
#include "data/LanguageDataManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "player/PlayerManager.h"
#include "ui/PanelParts.h"

namespace w = engine::ui::widgets;
using engine::ui::RectOf;

namespace {

// Also sets the height of the slot row. Three slots of 340 with two gaps of 40 take 1100 of the
// row's 1200, so a wider slot or a fourth one needs a wider row.
constexpr engine::Vec2 kSlot{340, 420};

// The selection covers the login panel, which stays open behind it.
void Backdrop(engine::Object& root) {
  engine::ui::Image& sky = w::MakeImage(root, "BeiJing", engine::ui::Skin::kWhite, {100, 100});
  RectOf(sky.GetObject()).Stretch();
  // Alpha 1 makes the backdrop opaque; with less, the panel behind would show through.
  sky.color = engine::Color{0.07f, 0.06f, 0.12f, 1.0f};
}

}  // namespace

// ---- one slot ---------------------------------------------------------------------------------

void CunDangUI::Awake() {
  engine::Object& root = GetObject();
  engine::ui::Button& b = w::MakeButton(root, "myButton", "", kSlot);
  RectOf(b.GetObject()).Stretch();
  myButton = engine::Ref<engine::ui::Button>(&b);
  b.onClick.AddListener([this] { DianJi(); });

  engine::ui::Image& glow = w::MakeFrame(root, "XuanZeGO", kSlot, engine::ui::Skin::kButtonFocused);
  // Negative margins let the frame stick out 10 units beyond the slot on each side, so it reads as
  // a border around the button.
  RectOf(glow.GetObject()).Stretch({-10, -10, -10, -10});
  glow.color = engine::Color{1.0f, 0.84f, 0.4f, 1.0f};
  // The frame lies over the button and must not catch the clicks meant for it.
  glow.raycastTarget = false;
  XuanZeGO = engine::Ref<engine::Object>(&glow.GetObject());
  glow.GetObject().SetActive(false);

  engine::ui::Text& number = panelparts::ValueText(root, "IDText", 44, {200, 60});
  RectOf(number.GetObject()).Place({0.5f, 1}, {0.5f, 1}, {0, -20}, {200, 60});
  number.color = engine::ui::Skin::kTitleColor;
  IDText = engine::Ref<engine::ui::Text>(&number);

  // The two looks fill the same area of the slot and swap in place: SetUI shows exactly one of
  // them. Until it runs, the empty one is visible and the filled one hidden.
  engine::Object& empty = w::Node(root, "ZhuangTaiGO_00", kSlot);
  RectOf(empty).Stretch({20, 20, 100, 40});
  engine::ui::Text& plus = w::MakeText(empty, "Plus", "+", 140, {200, 200});
  plus.color = engine::ui::Skin::kDimColor;
  plus.raycastTarget = false;
  engine::ui::Text& label = panelparts::YuYanText(empty, "Text_KongCunDang", 34, {300, 60});
  RectOf(label.GetObject()).Place({0.5f, 0}, {0.5f, 0}, {0, 10}, {300, 60});
  label.color = engine::ui::Skin::kDimColor;
  ZhuangTaiGO_00 = engine::Ref<engine::Object>(&empty);

  engine::Object& filled = w::Node(root, "ZhuangTaiGO_01", kSlot);
  RectOf(filled).Stretch({20, 20, 100, 40});
  auto* col = filled.AddComponent<engine::ui::VerticalLayoutGroup>();
  col->spacing = 12;
  col->childAlignment = engine::ui::TextAnchor::UpperCenter;
  TouXiangImage = engine::Ref<engine::ui::Image>(&w::MakeImage(filled, "TouXiangImage", "", {120, 120}));
  NameText = engine::Ref<engine::ui::Text>(&panelparts::ValueText(filled, "NameText", 32, {280, 44}));
  ZhiYeText = engine::Ref<engine::ui::Text>(&panelparts::ValueText(filled, "ZhiYeText", 28, {280, 40}));
  LevelText = engine::Ref<engine::ui::Text>(&panelparts::ValueText(filled, "LevelText", 28, {280, 40}));
  ZhuangTaiGO_01 = engine::Ref<engine::Object>(&filled);
  filled.SetActive(false);
}

void CunDangUI::SetUI(int32_t i, const std::optional<PlayerDateXinXi>& info,
                      ::XuanZeJiaoSeUI* panel) {
  id = i;
  char number[16];
  // Slots count from 0 inside and from 1 on screen: index 0 shows "01", index 2 shows "03".
  std::snprintf(number, sizeof number, "%02d", i + 1);
  if (engine::ui::Text* t = IDText.Get()) t->SetText(number);
  // Has to be set before the DianJi call at the end, which reaches the panel through this
  // reference.
  xuanZeJiaoSeUI = engine::Ref<::XuanZeJiaoSeUI>(panel);
  if (engine::Object* o = ZhuangTaiGO_00.Get()) o->SetActive(!info);
  if (engine::Object* o = ZhuangTaiGO_01.Get()) o->SetActive(info.has_value());
  if (info) {
    const LanguageDataManager& texts = LanguageDataManager::Instance();
    if (engine::ui::Text* t = NameText.Get()) t->SetText(info->PlayerName);
    if (engine::ui::Text* t = LevelText.Get())
      t->SetText(texts.GetLanguageText("Level") + " " + std::to_string(info->PlayerLevel));
    if (engine::ui::Image* portrait = TouXiangImage.Get()) {
      portrait->path = info->PlayerTouXiang;
      // Without a portrait path the image is hidden instead of being left with nothing to draw.
      portrait->GetObject().SetActive(!info->PlayerTouXiang.empty());
    }
  }
  // Comes last because the panel answers by asking this slot HasCharacter, which reads the look
  // switched above. Run earlier, the enter button could get the text for the wrong state.
  if (id == 0) DianJi();
}

// The filled look doubles as the record of whether there is a character; no separate flag exists.
// Its own active flag is read, so hiding the whole panel does not change the answer.
bool CunDangUI::HasCharacter() const {
  const engine::Object* o = ZhuangTaiGO_01.Get();
  return o && o->ActiveSelf();
}

// The slot does not highlight itself. The panel goes through the whole row, so the slot chosen
// before loses its highlight in the same pass.
void CunDangUI::DianJi() {
  if (::XuanZeJiaoSeUI* panel = xuanZeJiaoSeUI.Get()) panel->SetPlayerDateID(id);
}

void CunDangUI::SetXuanZe(bool b) {
  if (engine::Object* o = XuanZeGO.Get()) o->SetActive(b);
}

bool CunDangUI::IsXuanZe() const {
  const engine::Object* o = XuanZeGO.Get();
  return o && o->ActiveSelf();
}

// ---- the selection panel -------------------------------------------------------------------

void XuanZeJiaoSeUI::Awake() {
  Backdrop(GetObject());
  engine::Object& box = KaiShiPanel(GetObject(), "XuanZeJiaoSeUI", false, {1320, 780});
  KaiShiTitle(panelparts::YuYanText(box, "Text_XuanZeJiaoSe", 52, {900, 90}));
  engine::Object& row = w::Node(box, "CunDang", {1200, kSlot.y});
  RectOf(row).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {1200, kSlot.y});
  auto* g = row.AddComponent<engine::ui::HorizontalLayoutGroup>();
  g->spacing = 40;
  g->childAlignment = engine::ui::TextAnchor::MiddleCenter;
  for (int i = 0; i < kSlotCount; ++i) {
    engine::Object& slot = w::Node(row, "CunDangUI_" + std::to_string(i), kSlot);
    // The position in cunDangUIs is the slot's id: SetUI passes it on and SetPlayerDateID compares
    // against it, so the order must stay as created.
    cunDangUIs.emplace_back(slot.AddComponent<CunDangUI>());
  }
  engine::ui::Button& enter = w::MakeButton(box, "JinRuButton", "", {520, 100});
  RectOf(enter.GetObject()).Place({0.5f, 0}, {0.5f, 0}, {0, 40}, {520, 100});
  JinRuButton = engine::Ref<engine::ui::Button>(&enter);
  // The button is made with an empty text; SetPlayerDateID writes it once a slot is chosen. If the
  // child is not found, ButtonText stays unset and the writing is skipped.
  if (engine::Object* label = enter.GetObject().FindChild("Text")) {
    ButtonText = engine::Ref<engine::ui::Text>(label->GetComponent<engine::ui::Text>());
  }
  enter.onClick.AddListener([this] { JinRuGame(); });
}

// The character loaded at start-up, which is the one played, unless it is a fresh one.
std::optional<PlayerDateXinXi> XuanZeJiaoSeUI::LoadedCharacter() {
  const PlayerManager& pm = PlayerManager::Instance();
  // Both conditions must hold for a fresh character: level 1 with 0 experience gives an empty
  // slot, level 1 with 5 experience already counts as a saved character.
  if (pm.PlayerLevel() <= 1 && pm.PlayerEXP() == 0) return std::nullopt;
  return PlayerDateXinXi{pm.PlayerName(), pm.PlayerLevel(), pm.PlayerZhiYe(), "UI/Icon_ShuXing"};
}

void XuanZeJiaoSeUI::SetUI() {
  // Slot 0 holds the character that is played; a saved one must not look like an empty slot.
  for (size_t i = 0; i < cunDangUIs.size(); ++i) {
    if (CunDangUI* slot = cunDangUIs[i].Get())
      slot->SetUI(static_cast<int32_t>(i), i == 0 ? LoadedCharacter() : std::nullopt, this);
  }
  // The focus goes to the enter button after the slots are filled, when slot 0 is already chosen
  // and the button has its text.
  if (engine::ui::Button* b = JinRuButton.Get()) engine::ui::UiSystem::Of(GetRuntime()).Focus(b);
}

// An id that matches no slot clears all highlights and leaves `filled` false, so the button offers
// a new character.
void XuanZeJiaoSeUI::SetPlayerDateID(int32_t id) {
  dangQianDateID = id;
  bool filled = false;
  for (size_t i = 0; i < cunDangUIs.size(); ++i) {
    CunDangUI* slot = cunDangUIs[i].Get();
    if (!slot) continue;
    slot->SetXuanZe(static_cast<int32_t>(i) == id);
    if (static_cast<int32_t>(i) == id) filled = slot->HasCharacter();
  }
  // A saved character is entered, not created anew.
  if (engine::ui::Text* t = ButtonText.Get()) {
    t->SetText(LanguageDataManager::Instance().GetLanguageText(filled ? "Text_JinRu"
                                                                       : "Text_ChuangJianXinJiaoSe"));
  }
}

void XuanZeJiaoSeUI::JinRuGame() {
  // The selection is closed before the game is entered; each step is skipped on its own if its
  // target does not exist.
  if (KaiShiUI* k = kaiShiUI.Get()) k->OpenCloseJiaoSeUI(false);
  if (GameManager* game = GameManager::Instance()) game->JinRuGame();
}

void XuanZeJiaoSeUI::ChuangJian() {
  if (KaiShiUI* k = kaiShiUI.Get()) {
    k->OpenCloseJiaoSeUI(false);
    k->OpenCloseChuangJianUI(true);
  }
}

// ---- the creation panel --------------------------------------------------------------------

void ChuangJianUI::Awake() {
  Backdrop(GetObject());
  engine::Object& box = KaiShiPanel(GetObject(), "ChuangJianUI", true, {900, 560});
  KaiShiTitle(panelparts::YuYanText(box, "Text_ChuangJianJiaoSe", 52, {900, 90}));
  // One handler serves both the panel's own closing and the back button, so either way leads to
  // the selection. It undoes the switch made by XuanZeJiaoSeUI::ChuangJian.
  auto back = [this] {
    if (KaiShiUI* k = kaiShiUI.Get()) {
      k->OpenCloseChuangJianUI(false);
      k->OpenCloseJiaoSeUI(true);
    }
  };
  if (auto* panel = GetObject().GetComponent<engine::ui::Panel>()) panel->onClose = back;
  engine::ui::Button& b = panelparts::YuYanButton(box, "Text_FanHui", {300, 96});
  RectOf(b.GetObject()).Place({0.5f, 0}, {0.5f, 0}, {0, 40}, {300, 96});
  b.onClick.AddListener(back);
}
