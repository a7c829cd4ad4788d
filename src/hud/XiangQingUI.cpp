/*
 * Shows the detail page of one item, next to the worn item it would replace, and carries out the
 * buttons below it. Make builds the hidden page once; SetXinXi then stores the item, the slot and
 * the worn counterpart, and derives buttons, labels, size and focus from them. The button handlers
 * work on that stored item, so SetXinXi has to come first. They report a refusal as a message, and
 * on success go through Done, which refreshes the bag and closes the page.
 */
#include "hud/XiangQingUI.h"

#include <algorithm>
#include <memory>
#include <string>

#include "data/LanguageDataManager.h"
#include "creatures/NPC.h"
#include "creatures/Player.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "items/ItemEnums.h"
#include "player/PlayerManager.h"
#include "hud/BeiBaoText.h"
#include "hud/BeiBaoUI.h"
#include "hud/ItemMiaoShuUI.h"
#include "hud/PlayerUIXinXi.h"
#include "ui/TiShiManager.h"
#include "world/ChangJingManager.h"

namespace w = engine::ui::widgets;
using engine::Ref;
using namespace engine::ui;

namespace {

// A button's word and its price: "Buy (100)", "购买(100)".
std::string Priced(const char* key, int32_t price) {
  return BeiBaoText(key) + LanguageDataManager::Instance().WordGap() + "(" + std::to_string(price) +
         ")";
}
constexpr float kBoxWidth = 640.0f;
constexpr float kRowHeight = 90.0f;
constexpr float kRowGap = 16.0f;
constexpr float kScreenMargin = 20.0f;
constexpr float kBoxRaise = 60.0f;  // the boxes sit a little above the middle

// Items give their kind as a plain integer, so the enum is converted for comparison.
int32_t LeiXing(ItemLeiXing kind) {
  return static_cast<int32_t>(kind);
}

Button& ActionButton(engine::Object& row, const char* name, void (XiangQingUI::*handler)(),
                     XiangQingUI& page) {
  Button& b = w::MakeButton(row, name, "", {240, 80});
  Text& label = ButtonLabel(b);
  label.bestFit = true;
  // The page is captured by reference, so it must live as long as the button; the handler is
  // copied.
  b.onClick.AddListener([&page, handler] { (page.*handler)(); });
  return b;
}

void Show(const Ref<Button>& b, bool shown) {
  if (Button* button = b.Get()) button->GetObject().SetActive(shown);
}

void SetLabel(const Ref<Text>& t, const std::string& text) {
  if (Text* label = t.Get()) label->SetText(text);
}

// The screen's size in the units of the canvas `o` is drawn on (the last layout's).
engine::Vec2 PingMuSize(const engine::Object& o) {
  // Without a canvas a 1920 by 1080 screen is assumed, and a canvas that has no size yet gives its
  // reference resolution. The result feeds the scale in SetHeight, where a zero width would turn
  // it negative.
  const auto* canvas = o.GetComponentInParent<Canvas>();
  if (!canvas) return {1920.0f, 1080.0f};
  const engine::Vec2 s = canvas->Metrics().size;
  return s.x > 0.0f && s.y > 0.0f ? s : canvas->referenceResolution;
}

// Relies on the enum's numbering: the kinds from 0 up to YouXiaBiaoQiang must stay together at its
// start.
bool OneHandedWeapon(const ItemClass& item) {
  return item.ItemLeiXing() >= 0 && item.ItemLeiXing() <= LeiXing(ItemLeiXing::YouXiaBiaoQiang) &&
         !item.IsShuangShou();
}
}  // namespace

// The callbacks keep a reference to the bag, so the bag must outlive the page. The frame holds
// both item boxes of 640 side by side with 30 between them.
XiangQingUI& XiangQingUI::Make(engine::Object& parent, BeiBaoUI& bag) {
  Panel& p = w::MakePanel(parent, "XiangQingUI", /*modal=*/true);
  auto* page = p.GetObject().AddComponent<XiangQingUI>();
  page->beiBaoUI = Ref<BeiBaoUI>(&bag);
  page->panel = Ref<Panel>(&p);
  // Closing the panel and pressing beside it both go through the bag, the same way Done does.
  p.onClose = [&bag] { bag.CloseXiangQingUI(); };
  w::MakePressBeside(p.GetObject(), 0.35f, [&bag] { bag.CloseXiangQingUI(); });
  engine::Object& frame = w::Node(p.GetObject(), "UIRT", {kBoxWidth * 2 + 30, 600});
  RectOf(frame).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, kBoxRaise}, {kBoxWidth * 2 + 30, 600});
  page->UIRT = Ref<RectTransform>(&RectOf(frame));
  ItemMiaoShuUI& worn = ItemMiaoShuUI::Make(frame, "ZhuangBeiXinXi", {kBoxWidth, 600});
  // Anchored to the frame's left edge over its full height, with no height of its own, so the box
  // follows when SetHeight resizes the frame. The other box does the same on the right.
  RectOf(worn.GetObject()).SetAnchors({0, 0}, {0, 1});
  RectOf(worn.GetObject()).pivot = {0, 0.5f};
  RectOf(worn.GetObject()).sizeDelta = {kBoxWidth, 0};
  worn.GetObject().SetLocalPosition({0, 0});
  ItemMiaoShuUI& own = ItemMiaoShuUI::Make(frame, "ItemXinXi", {kBoxWidth, 600});
  RectOf(own.GetObject()).SetAnchors({1, 0}, {1, 1});
  RectOf(own.GetObject()).pivot = {1, 0.5f};
  RectOf(own.GetObject()).sizeDelta = {kBoxWidth, 0};
  own.GetObject().SetLocalPosition({0, 0});
  worn.onSuo = own.onSuo = [&bag] { bag.ShuaXinJieMian(); };
  page->ZhuangBeiXinXi = Ref<ItemMiaoShuUI>(&worn);
  page->ItemXinXi = Ref<ItemMiaoShuUI>(&own);

  engine::Object& row = w::Node(frame, "AnNius", {kBoxWidth * 2 + 30, kRowHeight});
  // The row's top edge hangs from the frame's bottom edge, so the buttons move along with the
  // frame's height.
  RectOf(row).Place({0.5f, 0}, {0.5f, 1}, {0, -kRowGap}, {kBoxWidth * 2 + 30, kRowHeight});
  auto* layout = row.AddComponent<HorizontalLayoutGroup>();
  layout->spacing = 12;
  layout->childAlignment = TextAnchor::MiddleCenter;
  auto button = [&](const char* name, void (XiangQingUI::*handler)()) {
    return Ref<Button>(&ActionButton(row, name, handler, *page));
  };
  // The order of creation is the order on screen, and also the order in which FocusFirstButton
  // looks for a visible button.
  page->GouMaiButton = button("GouMai", &XiangQingUI::GouMaiItem);
  page->AnNiuButton = button("AnNiu", &XiangQingUI::DianJi);
  page->FangRuButton = button("FangRu", &XiangQingUI::FangRuItem);
  page->ZhuanHuanButton = button("ZhuanHuan", &XiangQingUI::ZhuanHuan);
  page->XiuLiButton = button("XiuLi", &XiangQingUI::XiuLiItem);
  page->FenJieButton = button("FenJie", &XiangQingUI::FenJieItem);
  page->MaiChuButton = button("MaiChu", &XiangQingUI::MaiChuItem);
  page->DiuQiButton = button("DiuQi", &XiangQingUI::DiuQiItem);
  page->ButtonText = Ref<Text>(&ButtonLabel(*page->AnNiuButton));
  page->FangRuText = Ref<Text>(&ButtonLabel(*page->FangRuButton));
  page->XiuLiText = Ref<Text>(&ButtonLabel(*page->XiuLiButton));
  page->MaiChuText = Ref<Text>(&ButtonLabel(*page->MaiChuButton));
  page->GouMaiText = Ref<Text>(&ButtonLabel(*page->GouMaiButton));
  // These three words do not depend on the item, so they are set once here; the other labels are
  // filled in for each item.
  BeiBaoLabel(ButtonLabel(*page->ZhuanHuanButton), "Text_ZhuanHuan");
  BeiBaoLabel(ButtonLabel(*page->FenJieButton), "Text_FenJie");
  BeiBaoLabel(ButtonLabel(*page->DiuQiButton), "Text_DiuQi");
  p.GetObject().SetActive(false);
  return *page;
}

// The id is the slot, 0 or 1, that the item is compared with and used on. A null item leaves the
// page as it was.
void XiangQingUI::SetXinXi(const ItemPtr& item, int32_t id, bool isNPC) {
  if (!item) return;
  isNPCItem = isNPC;
  dangQianItem = item;
  zhuanHuanID = id;
  // May be null when nothing is worn there, or the item itself when it is the worn one. The button
  // labels and the comparison box depend on it, so it is set before both.
  yiZhuangBei = PlayerManager::Instance().GetDangQianZhuangBei(item, id);
  item->GetMiaoShu();
  if (isNPC) {
    Show(GouMaiButton, true);
    SetLabel(GouMaiText, Priced("Text_Buy", item->Buy()));
    for (const Ref<Button>* b : {&AnNiuButton, &FangRuButton, &XiuLiButton, &MaiChuButton,
                                 &FenJieButton, &DiuQiButton})
      Show(*b, false);
  } else {
    Show(GouMaiButton, false);
    SetOwnButtons(*item);
  }
  const bool switchable = OneHandedWeapon(*item) || item->ItemLeiXing() == LeiXing(ItemLeiXing::JieZhi);
  // Only kinds that fit either slot can switch, and not while the item is being compared with
  // itself.
  Show(ZhuanHuanButton, switchable && yiZhuangBei != item);
  SetHeight();
  // Comes last because it skips hidden buttons, so their visibility must be settled.
  FocusFirstButton();
}

// Focus already on the row stays where it is, so pressing the switch button does not make it jump.
// AnNiuButton serves only to find the row, even when it is hidden itself.
void XiangQingUI::FocusFirstButton() {
  Button* first = AnNiuButton.Get();
  engine::Object* row = first ? first->GetObject().Parent() : nullptr;
  if (!row) return;
  UiSystem& ui = UiSystem::Of(GetRuntime());
  if (Selectable* f = ui.Focused(); f && f->GetObject().Parent() == row) return;
  for (engine::Object* o : row->Children()) {
    if (!o->ActiveSelf()) continue;
    if (auto* b = o->GetComponent<Button>()) {
      ui.Focus(b);
      return;
    }
  }
}

void XiangQingUI::SetOwnButtons(const ItemClass& item) {
  const int32_t kind = item.ItemLeiXing();
  const bool noAction = kind == LeiXing(ItemLeiXing::BaoShi) || kind == LeiXing(ItemLeiXing::FuWen) ||
                        kind == LeiXing(ItemLeiXing::ZhuBao) || kind == LeiXing(ItemLeiXing::CaiLiao);
  Show(AnNiuButton, !noAction);
  const bool consumable = kind == LeiXing(ItemLeiXing::XiaoHaoPin);
  if (!noAction) {
    // With nothing worn the word is "Text_ZhuangBei", for the worn item itself "Text_XieXia", and
    // with another item in the slot "Text_TiHuan".
    std::string label;
    if (consumable)
      label = BeiBaoText("Text_ShiYong");
    else if (!yiZhuangBei)
      label = BeiBaoText("Text_ZhuangBei");
    else
      label = yiZhuangBei.get() == &item ? BeiBaoText("Text_XieXia") : BeiBaoText("Text_TiHuan");
    SetLabel(ButtonText, label);
  }
  // The button works both ways: an item on the belt is offered the bag, any other the belt.
  Show(FangRuButton, consumable);
  if (consumable)
    SetLabel(FangRuText, BeiBaoText(IsYaoDai(dangQianItem) ? "Text_FangRuBeiBao" : "Text_FangRuYaoDai"));
  const NPCLeiXing npc = BeiBaoNPCLeiXing();
  // An item at 20 of 30 can be repaired; one at 30 of 30, or with a maximum of 0, cannot.
  const bool repair = npc == NPCLeiXing::TieJiang && item.NaiJiuMax() > 0 &&
                      item.NaiJiu() < item.NaiJiuMax() && kind != LeiXing(ItemLeiXing::ChongWu);
  Show(XiuLiButton, repair);
  if (repair)
    SetLabel(XiuLiText, Priced("Text_XiuLi", item.GetXiuLiJiaGe()));
  Show(FenJieButton, npc == NPCLeiXing::ZhuBaoShang && item.ItemQualityEnum() >= ItemQuality::Magic &&
                         kind != LeiXing(ItemLeiXing::ChongWu) && kind != LeiXing(ItemLeiXing::ZuoQi));
  // Selling and dropping exclude each other. An item without a price can still be dropped while a
  // trader is open.
  const bool sell = BeiBaoFuWuNPC() && item.Price() > 0;
  Show(MaiChuButton, sell);
  if (sell)
    SetLabel(MaiChuText, Priced("Text_Price", item.GetJiaGe_MaiChu()));
  Show(DiuQiButton, !sell);
}

void XiangQingUI::SetHeight() {
  float a = 0;
  ItemMiaoShuUI* worn = ZhuangBeiXinXi.Get();
  // The second box appears only when a different item is worn; otherwise its height counts as 0.
  const bool compare = yiZhuangBei && yiZhuangBei != dangQianItem;
  if (worn) worn->GetObject().SetActive(compare);
  if (compare && worn) {
    worn->SetUI(yiZhuangBei);
    a = ItemMiaoShuUI::GaoDu(*yiZhuangBei);
  }
  float c = 0;
  if (ItemMiaoShuUI* own = ItemXinXi.Get()) {
    own->SetUI(dangQianItem);
    c = ItemMiaoShuUI::GaoDu(*dangQianItem);
  }
  RectTransform* rt = UIRT.Get();
  if (!rt) return;
  // Boxes and buttons within the screen: the page shrinks to the screen's width, and a
  // taller description is cut (its lines shrink to fit). Sizes below are the page's own.
  const engine::Vec2 screen = PingMuSize(rt->GetObject());
  // On a screen 1000 wide the frame of 1310 is scaled to 960 / 1310, about 0.73; it is never
  // enlarged.
  const float s = std::min(1.0f, (screen.x - 2.0f * kScreenMargin) / rt->sizeDelta.x);
  // Half the usable screen height, divided by the scale to give page units: 1080 high at scale 1
  // gives 540 - 20 = 520.
  const float half = (screen.y * 0.5f - kScreenMargin) / s;
  const float below = kRowGap + kRowHeight;
  // The boxes take the taller description, limited by kGaoDuMax and by the room above the buttons,
  // here 2 * 520 - 106 = 934. The outer limit keeps a tiny screen from giving a negative height.
  const float h = std::max(0.0f, std::min({std::max(a, c), kGaoDuMax, 2.0f * half - below}));
  // The raise of 60 is reduced when the top would leave the screen, then increased if the buttons
  // would leave it at the bottom. At a height of 934 both limits meet at 53.
  const float y = std::max(std::min(kBoxRaise, half - h * 0.5f), h * 0.5f + below - half);
  rt->sizeDelta.y = h;
  // The position is in canvas units, unlike y, so it is multiplied by the scale.
  rt->SetAnchoredPosition({0, y * s});
  rt->GetObject().SetLocalScale({s, s});
}

void XiangQingUI::Done() {
  if (BeiBaoUI* bag = beiBaoUI.Get()) {
    bag->ShuaXinJieMian();
    bag->CloseXiangQingUI();
  }
}

// Returns true when the action may go on; otherwise it shows the lock message joined with the
// given reason. The callers make sure first that there is an item.
bool XiangQingUI::NotLocked(const char* what) {
  if (!dangQianItem->ItemIsSuo()) return true;
  if (TiShiManager* t = TiShiManager::Instance())
    t->SetCuoWuTiShi(BeiBaoText("TS_SuoDing") + LanguageDataManager::Instance().ClauseGap() +
                     BeiBaoText(what));
  return false;
}

// Worn items, the belt and the ChongWuShiDai slot are tried in turn; anything else is taken to be
// in the bag.
void XiangQingUI::RemoveFromPlayer(const ItemPtr& item) {
  PlayerManager& pm = PlayerManager::Instance();
  if (IsZhuangBei(item)) {
    pm.RemoveZhuangBei(item);
  } else if (IsYaoDai(item)) {
    pm.DiuQiYaoDaiItem(item);
  } else if (pm.ChongWuShiDai() == item) {
    pm.DiuQiShiWu(item);
  } else {
    pm.RemoveBeiBaoItem(item);
  }
}

void XiangQingUI::DianJi() {
  if (!dangQianItem) return;
  // Only 0 closes the page. The negative results shown here explain the refusal and leave the page
  // open; other values do nothing.
  switch (PlayerManager::Instance().UseItem(dangQianItem, zhuanHuanID)) {
    case 0: Done(); break;
    case -3: BeiBaoCuoWu("TS_ZhuFuBuYi"); break;
    case -2: BeiBaoCuoWu("TS_NoUse"); break;
    case -1: BeiBaoCuoWu("TS_BeiBaoMax"); break;
    default: break;
  }
}

void XiangQingUI::GouMaiItem() {
  if (!dangQianItem) return;
  PlayerManager& pm = PlayerManager::Instance();
  // Both checks come before any change, so a refused purchase costs nothing. Having exactly the
  // price is enough.
  if (pm.IsMan()) {
    BeiBaoCuoWu("TS_BeiBaoMax");
    return;
  }
  const int32_t price = dangQianItem->GetJiaGe_Buy();
  if (pm.PlayerJinBi() < price) {
    BeiBaoCuoWu("TS_JinBiBuZu");
    return;
  }
  const ItemPtr item = dangQianItem;
  pm.RemoveJinBi(price);
  pm.AddBeiBaoItem(item);
  if (NPC* npc = BeiBaoNPC()) npc->GouMaiItem(item);
  Done();
}

void XiangQingUI::FangRuItem() {
  if (!dangQianItem) return;
  switch (PlayerManager::Instance().FangRuItem(dangQianItem)) {
    case 0: Done(); break;
    // Results 1 and -1 show a message but still refresh and close, whereas -2 and -3 leave the
    // page as it is.
    case 1: BeiBaoCuoWu("TS_BeiBaoMax"); Done(); break;
    case -1: BeiBaoCuoWu("TS_YaoDaiBuZu"); Done(); break;
    case -2: BeiBaoCuoWu("TS_NoFangRu"); break;
    case -3: BeiBaoCuoWu("TS_NoYaoDai"); break;
    default: Done(); break;
  }
}

void XiangQingUI::ZhuanHuan() {
  // Shows the same item again against the other slot, which also redoes buttons, labels and size.
  SetXinXi(dangQianItem, zhuanHuanID == 0 ? 1 : 0, isNPCItem);
}

void XiangQingUI::XiuLiItem() {
  if (!dangQianItem) return;
  switch (dangQianItem->HuiFuNaiJiu()) {
    case 1:
      // Needed only for worn items; one repaired in the bag skips it.
      if (IsZhuangBei(dangQianItem)) PlayerManager::Instance().GetAllMagic();
      if (PlayerUIXinXi* hud = PlayerUIXinXi::Instance()) hud->SetNaiJiuTiShi();
      Done();
      BeiBaoTiShi("TS_XiuLiWanCheng");
      break;
    case 0: BeiBaoCuoWu("TS_JinBiBuZu"); break;
    default: break;
  }
}

void XiangQingUI::FenJieItem() {
  if (!dangQianItem) return;
  PlayerManager& pm = PlayerManager::Instance();
  const int32_t kind = dangQianItem->ItemLeiXing();
  // The same conditions that show the button are tested again, so a direct call is refused too.
  if (dangQianItem->ItemQualityEnum() < ItemQuality::Magic || kind == LeiXing(ItemLeiXing::ChongWu) ||
      kind == LeiXing(ItemLeiXing::ZuoQi)) {
    BeiBaoCuoWu("TS_NoFenJie");
    return;
  }
  // The material goes into the bag. An item from the bag makes room for it, but a worn one does
  // not, so a full bag is refused.
  const bool worn = IsZhuangBei(dangQianItem);
  if (worn && pm.IsMan()) {
    BeiBaoCuoWu("TS_BeiBaoMax");
    return;
  }
  if (!NotLocked("TS_NoFenJie")) return;
  const ItemPtr item = dangQianItem;
  if (worn)
    pm.RemoveZhuangBei(item);
  else
    pm.RemoveBeiBaoItem(item);
  // The yield grows by one with each quality step: a quality numbered 5 gives 2.
  const int32_t count = static_cast<int32_t>(item->ItemQualityEnum()) - 3;
  auto made = std::make_shared<ItemClass>(kFenJieItemID, static_cast<int32_t>(ItemQuality::Noraml), count);
  pm.AddBeiBaoItem(made);
  if (TiShiManager* t = TiShiManager::Instance()) t->SetTiShi_R(made, count);
  Done();
}

void XiangQingUI::MaiChuItem() {
  if (!dangQianItem || !NotLocked("TS_NoMaiChu")) return;
  const int32_t price = dangQianItem->GetJiaGe_MaiChu();
  if (price <= 0) return;
  const ItemPtr item = dangQianItem;
  PlayerManager::Instance().AddJinBi(price);
  // This gold item exists only to show the amount in the message; the money itself was added
  // above.
  if (TiShiManager* t = TiShiManager::Instance())
    t->SetTiShi_R(std::make_shared<ItemClass>(kJinBiItemID, static_cast<int32_t>(ItemQuality::Noraml), price),
                  price);
  RemoveFromPlayer(item);
  Done();
}

void XiangQingUI::DiuQiItem() {
  if (!dangQianItem || !NotLocked("TS_NoDiuQi")) return;
  // Keeps the item alive and at hand after it has left the player and the page has closed, since
  // it is still to be put on the map.
  const ItemPtr item = dangQianItem;
  RemoveFromPlayer(item);
  Done();
  Player* player = Player::Instance();
  if (ChangJingManager* map = ChangJingManager::Instance(); map && player)
    map->DiuQiItem(item, player->GetObject().Position());
  PlayerManager::Instance().GetAllMagic();
}
