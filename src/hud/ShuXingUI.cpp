/*
 * Draws the attribute sheet and holds the points the player has placed but not yet confirmed.
 * Awake registers the row template and builds the widgets; SetUI then repaints everything from
 * PlayerManager combined with the pending points. The add buttons change only the pending counts
 * and repaint, while QueDing hands those counts to PlayerManager, clears them and has the
 * character in the world take over the new numbers. The list of derived values is thrown away and
 * refilled from pooled rows on each repaint.
 */
#include "hud/ShuXingUI.h"

#include "data/LanguageDataManager.h"
#include "engine/Object.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "items/ItemEnums.h"
#include "player/PlayerItemMiaoShu.h"
#include "player/PlayerManager.h"
#include "player/PlayerViews.h"
#include "ui/GameUIManager.h"
#include "ui/PanelParts.h"
#include "ui/XueTiao.h"
#include "pool/PoolManager.h"

namespace w = engine::ui::widgets;
using engine::ui::RectOf;

// ---- one line -------------------------------------------------------------------------------

void ShuXingTiao::Awake() {
  // A row that already has its text keeps it, so running this again adds no second one.
  if (NeiRongText) return;
  engine::Object& root = GetObject();
  RectOf(root).SetSize({560, 44});
  engine::ui::Text& t = panelparts::ValueText(root, "NeiRongText", 28, {560, 44});
  RectOf(t.GetObject()).Stretch({8, 8, 0, 0});
  t.alignment = engine::ui::TextAnchor::MiddleLeft;
  t.wrap = false;
  t.bestFit = true;
  NeiRongText = engine::Ref<engine::ui::Text>(&t);
}

void ShuXingTiao::SetNeiRong(const std::string& text) {
  if (engine::ui::Text* t = NeiRongText.Get()) t->SetText(text);
}

// Hiding marks the row as handed back: SetShuXing passes over inactive rows, so the same row is
// not put into the pool twice.
void ShuXingTiao::YinCang() {
  GetObject().SetActive(false);
  PoolManager::Instance().AddPool(kPool, GetObject());
}

// ---- the sheet ------------------------------------------------------------------------------

namespace {

void RegisterRowTemplate() {
  engine::Templates& t = engine::Templates::Instance();
  // The template registry is shared, so a second sheet finds the row template already there and
  // leaves it alone.
  if (!t.Has(ShuXingTiao::kPool)) {
    t.Register(ShuXingTiao::kPool, [](engine::Object& root) { root.AddComponent<ShuXingTiao>(); });
  }
}

}  // namespace

void ShuXingUI::Awake() {
  RegisterRowTemplate();
  Build();
}

// The pending points are shown beside the value, not added to it: 25 with 3 pending reads "25 + 3"
// with the "+ 3" in blue, and with none pending just "25".
std::string ShuXingUI::AttributeText(int32_t value, int32_t extra) const {
  std::string s = std::to_string(value);
  if (extra > 0) s += "<color=#4169e0> + " + std::to_string(extra) + "</color>";
  return s;
}

// Must run after every change to the pending points or the player's numbers, as nothing on the
// sheet updates by itself. Widgets that are not set are skipped.
void ShuXingUI::SetUI() {
  const PlayerManager& pm = PlayerManager::Instance();
  if (engine::ui::Text* t = NameText.Get()) t->SetText(pm.PlayerName());
  if (engine::ui::Text* t = LevelText.Get()) {
    t->SetText(LanguageDataManager::Instance().GetLanguageText("Level") + " " +
               std::to_string(pm.PlayerLevel()));
  }
  if (XueTiao* bar = EXPTiao.Get()) bar->SetEXP(pm.PlayerEXP(), pm.PlayerEXPMax());
  const int32_t values[4] = {pm.PlayerStr(), pm.PlayerDex(), pm.PlayerVit(), pm.PlayerEne()};
  engine::ui::Text* texts[4] = {StrText.Get(), DexText.Get(), VitText.Get(), EneText.Get()};
  for (int i = 0; i < 4; ++i) {
    if (texts[i]) texts[i]->SetText(AttributeText(values[i], pending[i]));
  }
  // PlayerManager's count does not drop until QueDing spends the points, so the pending ones are
  // taken off here. With 5 unspent and 2 + 1 pending, shengYuDian is 2.
  const int32_t unspent = pm.ShengYuDian();
  const int32_t pendingSum = pending[0] + pending[1] + pending[2] + pending[3];
  shengYuDian = unspent - pendingSum;
  if (engine::ui::Text* t = ShengYuText.Get()) {
    t->SetText(LanguageDataManager::Instance().GetLanguageText("Text_ShengYuDian") + ": " +
               std::to_string(shengYuDian));
  }
  auto show = [](const engine::Ref<engine::ui::Button>& b, bool on) {
    if (engine::ui::Button* button = b.Get()) button->GetObject().SetActive(on);
  };
  // This tests the points before the pending ones are taken off. With 5 unspent and all 5 pending
  // the add buttons vanish, but confirm and cancel must stay, or the player could not finish.
  const bool any = unspent > 0;
  for (const auto* b : {&Button_Str, &Button_Dex, &Button_Vit, &Button_Ene}) show(*b, any && shengYuDian > 0);
  show(Button_ChongZhi, any && pendingSum > 0);
  show(Button_QueRen, any && pendingSum > 0);
  // This button lies on the same spot as the confirm and cancel pair. It shows only with no
  // unspent points and they only with some, so the two never overlap.
  show(ChongZhiButton, !any);
  SetShuXing();
}

// Rebuilds the list in two stages: the old rows go back to the pool, then the lines are collected
// in ShuXingStrList and one row is spawned per line. Returning the rows first lets the same
// objects serve again.
void ShuXingUI::SetShuXing() {
  ShuXingStrList.clear();
  if (engine::Object* rows = ShuXingFuJi.Get()) {
    for (ShuXingTiao* row : rows->GetComponentsInChildren<ShuXingTiao>(true)) {
      if (row->GetObject().ActiveSelf()) row->YinCang();
    }
  }
  LanguageDataManager& lang = LanguageDataManager::Instance();
  const PlayerManager& pm = PlayerManager::Instance();
  auto line = [&](const std::string& label, const std::string& value) {
    ShuXingStrList.push_back(label + ": " + value);
  };
  line(lang.GetLanguageText("HP"),
       std::to_string(pm.PlayerHP()) + " / " + std::to_string(pm.PlayerHPMax()));
  line(lang.GetLanguageText("MP"),
       std::to_string(pm.PlayerMP()) + " / " + std::to_string(pm.PlayerMPMax()));
  const MinMaxClass damage = pm.PlayerDamage();
  // The label follows the attack range: melee uses "Attack_J", any other range "Attack_Y".
  line(pm.PlayerAttackRange() != AttackRangeEnum::Melee ? lang.GetLanguageText("Attack_Y")
                                                        : lang.GetLanguageText("Attack_J"),
       std::to_string(damage.min) + " - " + std::to_string(damage.max));
  line(lang.GetLanguageText("Accuracy"), std::to_string(pm.PlayerAttackRating()));
  line(lang.GetLanguageText("Defense"), std::to_string(pm.PlayerDefense()));
  // Block is left out when it is zero, unlike the resistances below, which are listed even at 0%.
  if (pm.PlayerBlock() > 0) line(lang.GetLanguageText("Block"), std::to_string(pm.PlayerBlock()) + "%");
  line(lang.GetLanguageText("Res_Fire"), std::to_string(pm.PlayerRes_Fire()) + "%");
  line(lang.GetLanguageText("Res_Cold"), std::to_string(pm.PlayerRes_Cold()) + "%");
  line(lang.GetLanguageText("Res_Lighting"), std::to_string(pm.PlayerRes_Lighting()) + "%");
  line(lang.GetLanguageText("Res_Poinson"), std::to_string(pm.PlayerRes_Poinson()) + "%");
  for (const auto& [kind, magic] : pm.PlayerMagicDic().Entries()) {
    if (magic) ShuXingStrList.push_back(PlayerItemMiaoShu::GetAffNeiRong(*magic));
  }
  engine::Object* rows = ShuXingFuJi.Get();
  // Without a parent for the rows the strings are still filled in; only the drawing is skipped.
  if (!rows) return;
  for (const std::string& text : ShuXingStrList) {
    engine::Object* o = PoolManager::Instance().Spawn(ShuXingTiao::kPool, ShuXingTiao::kPool, *rows);
    if (!o) continue;
    // A pooled row may still carry the state of its last use, so parent, scale and visibility are
    // set anew. Moving it to the end keeps the rows in the order of ShuXingStrList.
    o->SetParent(rows);
    o->SetLocalScale({1, 1});
    o->SetAsLastSibling();
    o->SetActive(true);
    if (auto* row = o->GetComponent<ShuXingTiao>()) row->SetNeiRong(text);
  }
}

// Does not check that a point is left: it relies on SetUI hiding the add buttons once shengYuDian
// reaches 0. The same holds for the three methods below.
void ShuXingUI::AddStr() {
  ++pending[0];
  SetUI();
}
void ShuXingUI::AddDex() {
  ++pending[1];
  SetUI();
}
void ShuXingUI::AddVit() {
  ++pending[2];
  SetUI();
}
void ShuXingUI::AddEne() {
  ++pending[3];
  SetUI();
}

// Nothing has reached PlayerManager yet, so clearing the counts is enough and the character need
// not be told.
void ShuXingUI::ChongZhi() {
  for (int32_t& p : pending) p = 0;
  SetUI();
}

// The codes stand in the same order as the pending counts, since both are read with one index.
// Attributes with no pending points are not sent.
void ShuXingUI::QueDing() {
  const int32_t codes[4] = {PlayerManager::kStrCode, PlayerManager::kDexCode, PlayerManager::kVitCode,
                            PlayerManager::kEneCode};
  PlayerManager& pm = PlayerManager::Instance();
  for (int i = 0; i < 4; ++i) {
    if (pending[i] > 0) pm.AddShuXingDian(codes[i], pending[i]);
  }
  // Cleared before the repaint; otherwise SetUI would subtract points that PlayerManager has
  // already spent.
  for (int32_t& p : pending) p = 0;
  SetUI();
  TellCharacter();
}

// Pending points are dropped as well, so the sheet starts again from what PlayerManager reports
// after the reset.
void ShuXingUI::ChongZhiDian() {
  PlayerManager::Instance().ChongZhiDianShu();
  for (int32_t& p : pending) p = 0;
  SetUI();
  TellCharacter();
}

// Does nothing when no character is in the world.
void ShuXingUI::TellCharacter() {
  // The character in the world fights with copies of the numbers: they follow the points.
  if (IPlayerAvatar* player = IPlayerAvatar::Instance()) {
    player->GetPlayerDate();
    player->TongBuHP();
    player->TongBuMP();
  }
}

// Closing goes through the shell instead of hiding the object here. The pending points are not
// cleared by this method.
void ShuXingUI::CloseUI() {
  if (GameUIManager* ui = GameUIManager::Instance()) ui->OpenCloseShuXingUI(false);
}

// ---- layout ---------------------------------------------------------------------------------

namespace {

constexpr engine::Vec2 kBox{1340, 880};

// Positions are measured from the parent's top left corner, so y is negative going down: {40,
// -120} lies 40 to the right and 120 below it.
engine::ui::Text& At(engine::ui::Text& t, engine::Vec2 topLeft, engine::Vec2 size,
                     engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleLeft) {
  RectOf(t.GetObject()).Place({0, 1}, {0, 1}, topLeft, size);
  t.alignment = align;
  return t;
}

engine::ui::Button& PlaceButton(engine::ui::Button& b, engine::Vec2 topLeft, engine::Vec2 size) {
  RectOf(b.GetObject()).Place({0, 1}, {0, 1}, topLeft, size);
  return b;
}

}  // namespace

void ShuXingUI::Build() {
  engine::Object& root = GetObject();
  RectOf(root).Stretch();
  // Only a panel added here is made modal; one that is already on the object keeps its own
  // setting.
  if (!root.GetComponent<engine::ui::Panel>()) root.AddComponent<engine::ui::Panel>()->modal = true;
  w::MakeBlocker(root);
  engine::ui::Image& frame = w::MakeFrame(root, "Frame", kBox);
  engine::Object& box = frame.GetObject();
  RectOf(box).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kBox);
  RectOf(box).keepInsideParent = true;

  engine::ui::Text& title = panelparts::YuYanText(box, "Text_ShuXing", 48, {600, 80});
  At(title, {40, -24}, {600, 80}).color = engine::ui::Skin::kTitleColor;
  engine::ui::Button& close = w::MakeButton(box, "GuanBiButton", "X", {90, 90});
  // Anchored to the top right corner, so the offsets point left and down into the box.
  RectOf(close.GetObject()).Place({1, 1}, {1, 1}, {-24, -24}, {90, 90});
  GuanBiButton = engine::Ref<engine::ui::Button>(&close);
  close.onClick.AddListener([this] { CloseUI(); });

  NameText = engine::Ref<engine::ui::Text>(&At(panelparts::ValueText(box, "NameText", 40, {400, 60}), {40, -120}, {400, 60}));
  LevelText = engine::Ref<engine::ui::Text>(&At(panelparts::ValueText(box, "LevelText", 34, {200, 60}), {460, -120}, {200, 60}));

  engine::ui::Image& back = w::MakeFrame(box, "EXPTiao", {620, 40}, engine::ui::Skin::kBarBack);
  RectOf(back.GetObject()).Place({0, 1}, {0, 1}, {40, -196}, {620, 40});
  engine::ui::Image& fill = w::MakeImage(back.GetObject(), "Fill", engine::ui::Skin::kBarFill, {0, 0});
  RectOf(fill.GetObject()).Stretch({6, 6, 6, 6});
  fill.type = engine::ui::ImageType::Filled;
  fill.color = engine::Color{0.96f, 0.78f, 0.3f, 1.0f};
  engine::ui::Text& expText = panelparts::ValueText(back.GetObject(), "Value", 24, {600, 40});
  RectOf(expText.GetObject()).Stretch();
  // The bar component sits on the background and is handed its fill and text here; SetUI later
  // reaches it through EXPTiao.
  auto* bar = back.GetObject().AddComponent<XueTiao>();
  bar->XueTiaoImage = engine::Ref<engine::ui::Image>(&fill);
  bar->XueLiangText = engine::Ref<engine::ui::Text>(&expText);
  EXPTiao = engine::Ref<XueTiao>(bar);
  BuildShuXing(box);
  BuildList(box);
}

// The four attributes, each with its add button, the points left and the sheet's buttons.
void ShuXingUI::BuildShuXing(engine::Object& box) {
  // These four arrays share one index with each other and with the pending counts and the arrays
  // in SetUI and QueDing. A change of order has to be made in all of them.
  const char* const keys[4] = {"Str", "Dex", "Vit", "Ene"};
  engine::Ref<engine::ui::Text>* values[4] = {&StrText, &DexText, &VitText, &EneText};
  engine::Ref<engine::ui::Button>* adds[4] = {&Button_Str, &Button_Dex, &Button_Vit, &Button_Ene};
  void (ShuXingUI::*handlers[4])() = {&ShuXingUI::AddStr, &ShuXingUI::AddDex, &ShuXingUI::AddVit,
                                      &ShuXingUI::AddEne};
  for (int i = 0; i < 4; ++i) {
    // Rows are 100 apart: the last one starts at -570 and, being 80 high, ends at -650, just above
    // the points line at -676.
    const float y = -270.0f - i * 100.0f;
    engine::ui::Text* label = nullptr;
    switch (i) {  // each key is spelt out for the text-key check
      case 0: label = &panelparts::YuYanText(box, "Text_Str", 34, {220, 80}); break;
      case 1: label = &panelparts::YuYanText(box, "Text_Dex", 34, {220, 80}); break;
      case 2: label = &panelparts::YuYanText(box, "Text_Vit", 34, {220, 80}); break;
      default: label = &panelparts::YuYanText(box, "Text_Ene", 34, {220, 80}); break;
    }
    At(*label, {40, y}, {220, 80});
    *values[i] = engine::Ref<engine::ui::Text>(&At(panelparts::ValueText(box, std::string(keys[i]) + "_Value", 34, {260, 80}), {270, y}, {260, 80}));
    engine::ui::Button& add = PlaceButton(w::MakeButton(box, std::string("Button_") + keys[i], "+", {90, 80}), {560, y}, {90, 80});
    // The sign is looked up by its child name "Text"; if that is not found, the button keeps its
    // default font size.
    if (engine::Object* plus = add.GetObject().FindChild("Text")) {
      if (auto* t = plus->GetComponent<engine::ui::Text>()) t->fontSize = 56;  // a sign, not a word
    }
    *adds[i] = engine::Ref<engine::ui::Button>(&add);
    // Copied to be captured by value, because the handlers array is gone by the time a button is
    // pressed.
    auto handler = handlers[i];
    add.onClick.AddListener([this, handler] { (this->*handler)(); });
  }
  ShengYuText = engine::Ref<engine::ui::Text>(&At(panelparts::ValueText(box, "ShengYuText", 34, {620, 60}), {40, -676}, {620, 60}));
  ShengYuText->color = engine::ui::Skin::kTitleColor;

  // Two buttons of 290 with a gap of 30 fill the same 610 as the single reset button that takes
  // their place.
  Button_QueRen = engine::Ref<engine::ui::Button>(&PlaceButton(panelparts::YuYanButton(box, "Text_QueRen", {290, 90}), {40, -756}, {290, 90}));
  Button_ChongZhi = engine::Ref<engine::ui::Button>(&PlaceButton(panelparts::YuYanButton(box, "Text_QuXiao", {290, 90}), {360, -756}, {290, 90}));
  ChongZhiButton = engine::Ref<engine::ui::Button>(&PlaceButton(panelparts::YuYanButton(box, "Text_ChongZhiDian", {610, 90}), {40, -756}, {610, 90}));
  Button_QueRen->onClick.AddListener([this] { QueDing(); });
  Button_ChongZhi->onClick.AddListener([this] { ChongZhi(); });
  ChongZhiButton->onClick.AddListener([this] { ChongZhiDian(); });
}

// The derived values and magic properties, in a list that scrolls when it grows long.
void ShuXingUI::BuildList(engine::Object& box) {
  engine::ui::Image& listBack = w::MakeFrame(box, "ShuXingList", {600, 700}, engine::ui::Skin::kPanelDark);
  // The left column ends at 660 and this list starts at 1340 - 40 - 600 = 700, which leaves 40
  // between them.
  RectOf(listBack.GetObject()).Place({1, 1}, {1, 1}, {-40, -140}, {600, 700});
  engine::ui::ScrollRect& list = w::MakeScrollList(listBack.GetObject(), "Rows", {560, 660}, 4);
  RectOf(list.GetObject()).Stretch({20, 20, 20, 20});
  // Rows must hang under the scroll content and not the list itself, or they would not move with
  // it.
  ShuXingFuJi = engine::Ref<engine::Object>(&list.content->GetObject());
}
