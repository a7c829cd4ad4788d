/*
 * Builds the inventory panel once and afterwards only refills it. A redraw goes through SetBeiBao,
 * which picks the side view from the NPC at hand and then fills tabs, gold, grid and side view
 * from PlayerManager. The tabs, the language switch and ShuaXinJieMian all lead there. Update runs
 * beside this: it finds the item under the pointer or focus and moves the hover box to it, unless
 * the item page is open. The views share dangQianUIID (what is shown), npcUIID (the service NPC
 * met last) and xuanTing (the hovered item).
 */
#include "hud/BeiBaoUI.h"

#include <algorithm>
#include <string>

#include "creatures/NPC.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "player/PlayerManager.h"
#include "hud/BeiBaoItem.h"
#include "hud/BeiBaoText.h"
#include "hud/ItemMiaoShuUI.h"
#include "hud/JiaGongUI.h"
#include "hud/NPCItemsUI.h"
#include "hud/XiangQingUI.h"
#include "hud/ZhuangBeiUI.h"

namespace w = engine::ui::widgets;
using engine::Ref;
using namespace engine::ui;

namespace {
BeiBaoUI* instance = nullptr;

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kCell = 118.0f;
// The hover boxes: hung this far in from the panel's top left, at most this tall.
constexpr float kHoverLeft = 30.0f;
// Counted downwards from the frame's top edge, while y grows upwards, hence the minus sign where
// it is used for placing.
constexpr float kHoverTop = 110.0f;
constexpr float kHoverWidth = 900.0f;
constexpr float kHoverHeight = 900.0f;
constexpr float kHoverMargin = 20.0f;

void Tint(const Ref<Button>& b, bool white) {
  if (Button* button = b.Get()) {
    if (Image* img = button->GetObject().GetComponent<Image>())
      img->color = white ? engine::Color::White() : kGrey;
  }
}
}  // namespace

BeiBaoUI* BeiBaoUI::Instance() {
  return instance;
}

// The instance is set before Build(), so the views made there can already find the panel through
// Instance().
void BeiBaoUI::Awake() {
  instance = this;
  IBeiBaoView::Install(this);
  Build();
}

// Clears the pointer only while it still names this panel; a panel created later keeps its own
// registration.
void BeiBaoUI::OnDestroy() {
  if (instance == this) instance = nullptr;
  IBeiBaoView::Uninstall(this);
}

void BeiBaoUI::Build() {
  engine::Object& o = GetObject();
  RectOf(o).Stretch();
  w::MakeBlocker(o, 0.4f);
  Image& frame = w::MakeFrame(o, "Frame", {1860, 1030});
  RectOf(frame.GetObject()).keepInsideParent = true;
  BuildHeader(frame.GetObject());
  BuildGrid(frame.GetObject());
  BuildSide(frame.GetObject());
  XiangQingUIGO = Ref<XiangQingUI>(&XiangQingUI::Make(o, *this));
}

// The equipment tab's label is bound to a key and follows the language by itself. The NPC tab's
// label depends on who is near, so it is kept in NPCNameText and written by SetTabs. The gold and
// slot texts are placeholders until the first SetBeiBao.
void BeiBaoUI::BuildHeader(engine::Object& f) {
  Button& equipment = w::MakeButton(f, "ZhuangBeiTab", "", {260, 76});
  RectOf(equipment.GetObject()).Place({0, 1}, {0, 1}, {30, -20}, {260, 76});
  BeiBaoLabel(ButtonLabel(equipment), "Text_ZhuangBei");
  equipment.onClick.AddListener([this] { OpenZhuangBeiUI(); });
  zhuangBeiUIButton = Ref<Button>(&equipment);
  Button& npc = w::MakeButton(f, "NPCTab", "", {260, 76});
  RectOf(npc.GetObject()).Place({0, 1}, {0, 1}, {310, -20}, {260, 76});
  npc.onClick.AddListener([this] { OpenNPC(); });
  npcUIButton = Ref<Button>(&npc);
  NPCNameText = Ref<Text>(&ButtonLabel(npc));
  Button& close = w::MakeButton(f, "GuanBi", "X", {80, 80});
  RectOf(close.GetObject()).Place({1, 1}, {1, 1}, {-20, -18}, {80, 80});
  close.onClick.AddListener([this] { CloseBeiBao(); });
  closeButton = Ref<Button>(&close);
  Image& coin = w::MakeImage(f, "JinBiIcon", "ItemIcons/ItemIcon_999", {56, 56});
  RectOf(coin.GetObject()).Place({1, 1}, {1, 1}, {-640, -30}, {56, 56});
  Text& gold = w::MakeText(f, "JinBi", "0", 34, {240, 60});
  gold.alignment = TextAnchor::MiddleLeft;
  RectOf(gold.GetObject()).Place({1, 1}, {1, 1}, {-380, -28}, {250, 60});
  JinBiText = Ref<Text>(&gold);
  Text& free = w::MakeText(f, "BeiBaoGe", "80/80", 34, {200, 60});
  free.alignment = TextAnchor::MiddleRight;
  RectOf(free.GetObject()).Place({1, 1}, {1, 1}, {-120, -28}, {200, 60});
  BeiBaoGeText = Ref<Text>(&free);
}

// All 80 cells are made here and never added to later. With 7 columns they take 12 rows of 126
// units, 1512 in all, which is why the grid sits in a scroll list 880 high.
void BeiBaoUI::BuildGrid(engine::Object& f) {
  ScrollRect& list = w::MakeScrollList(f, "GeZiScroll", {7 * (kCell + 8), 880}, 0);
  RectOf(list.GetObject()).Place({1, 1}, {1, 1}, {-30, -110}, {7 * (kCell + 8), 880});
  GeZiScroll = Ref<ScrollRect>(&list);
  engine::Object& grid = w::Node(list.content.Get()->GetObject(), "GeZiFuJi");
  auto* layout = grid.AddComponent<GridLayoutGroup>();
  layout->cellSize = {kCell, kCell};
  layout->cellSpacing = {8, 8};
  layout->columns = 7;
  GeZiFuJi = Ref<engine::Object>(&grid);
  for (int i = 0; i < kGeZiShu; ++i)
    GeZis.emplace_back(&BeiBaoGe::Make(grid, "Ge_" + std::to_string(i), {kCell, kCell}));
}

// The three side views share one place, and SetSide keeps one of them active. The hover node
// covers the same area: two boxes 445 wide in 900 units leave a gap of 10, with the worn item on
// the left and the pointed one on the right.
void BeiBaoUI::BuildSide(engine::Object& f) {
  engine::Object& side = w::Node(f, "Side", {900, 900});
  RectOf(side).Place({0, 1}, {0, 1}, {30, -110}, {900, 900});
  ZhuangBei = Ref<ZhuangBeiUI>(&ZhuangBeiUI::Make(side, *this));
  NPCUI = Ref<NPCItemsUI>(&NPCItemsUI::Make(side));
  ShiPinJiaGongUI = Ref<JiaGongUI>(&JiaGongUI::Make(side));
  NPCUI->GetObject().SetActive(false);
  ShiPinJiaGongUI->GetObject().SetActive(false);
  engine::Object& hover = w::Node(f, "XuanTing", {kHoverWidth, kHoverHeight});
  RectOf(hover).Place({0, 1}, {0, 1}, {kHoverLeft, -kHoverTop}, {kHoverWidth, kHoverHeight});
  XuanTingZhuangBei = Ref<ItemMiaoShuUI>(&ItemMiaoShuUI::Make(hover, "ZhuangBei", {445, kHoverHeight}));
  RectOf(XuanTingZhuangBei->GetObject()).Place({0, 1}, {0, 1}, {0, 0}, {445, kHoverHeight});
  XuanTingItem = Ref<ItemMiaoShuUI>(&ItemMiaoShuUI::Make(hover, "Item", {445, kHoverHeight}));
  RectOf(XuanTingItem->GetObject()).Place({1, 1}, {1, 1}, {0, 0}, {445, kHoverHeight});
  // It only shows; presses go to what lies under it.
  for (ItemMiaoShuUI* box : {XuanTingZhuangBei.Get(), XuanTingItem.Get()}) {
    // Pointed() hit-tests the screen as well: a box that caught the pointer would hide the item it
    // describes, and the hover would be lost.
    box->UIImage->raycastTarget = false;
    // Hiding the button alone would not last, because each SetUI runs GengXinSuo, which shows it
    // again when showSuo is true.
    box->showSuo = false;
    box->SuoButton->GetObject().SetActive(false);
  }
  XuanTingGO = Ref<engine::Object>(&hover);
  hover.SetActive(false);
}

// The id is only tested for 0; any other value means npcUIID. With NPC 4 met last, SetBeiBao(2)
// therefore shows the view of NPC 4, and with no service NPC met yet every id ends in the
// equipment view. npcUIID is updated before it is read and keeps its value when the character
// walks away.
void BeiBaoUI::SetBeiBao(int32_t id) {
  ++refreshCount;
  NPC* npc = BeiBaoNPC();
  const bool service = BeiBaoFuWuNPC();
  if (service) npcUIID = npc->id;
  dangQianUIID = id == 0 ? 0 : npcUIID;
  SetTabs();
  const PlayerManager& pm = PlayerManager::Instance();
  if (Text* t = JinBiText.Get()) t->SetText(std::to_string(pm.PlayerJinBi()));
  if (Text* t = BeiBaoGeText.Get())
    t->SetText(std::to_string(pm.GetBeiBaoShengYuGe()) + "/" + std::to_string(pm.InventoryMax()));
  SetGrid();
  SetSide();
  // The hover box is filled again because the worn item or the hovered item itself may have
  // changed while the pointer stayed still.
  if (xuanTing) SetXuanTing(xuanTing);
}

void BeiBaoUI::SetTabs() {
  Tint(zhuangBeiUIButton, dangQianUIID == 0);
  Button* tab = npcUIButton.Get();
  if (!tab) return;
  NPC* npc = BeiBaoNPC();
  const bool service = BeiBaoFuWuNPC();
  tab->GetObject().SetActive(service);
  // Past this line npc is not null, since service is true only for an existing NPC.
  if (!service) return;
  if (Text* t = NPCNameText.Get()) {
    t->SetText(
        LanguageDataManager::Instance().GetNPCLanguageText("NPCName_" + std::to_string(npc->id)));
  }
  Tint(npcUIButton, dangQianUIID > 0);
}

// The bag is read backwards: with 3 items, cell 0 gets bag[2], cell 2 gets bag[0], and the cells
// from 3 on get null, which clears what they showed before.
void BeiBaoUI::SetGrid() {
  const std::vector<ItemPtr>& bag = PlayerManager::Instance().InventoryList();
  const size_t n = bag.size();
  for (size_t i = 0; i < GeZis.size(); ++i) {
    if (BeiBaoGe* ge = GeZis[i].Get()) ge->SetGe(i < n ? bag[n - 1 - i] : nullptr, false);
  }
}

// Hides the other two views, shows the chosen one and then fills it. An id outside the three cases
// leaves the side as it is.
void BeiBaoUI::SetSide() {
  auto show = [](auto& ref, bool on) {
    if (auto* view = ref.Get()) view->GetObject().SetActive(on);
  };
  if (dangQianUIID == kCraftNPC) {
    show(ZhuangBei, false), show(NPCUI, false), show(ShiPinJiaGongUI, true);
    ShiPinJiaGongUI->SetUI();
  } else if (dangQianUIID == kShopNPC) {
    show(ZhuangBei, false), show(ShiPinJiaGongUI, false), show(NPCUI, true);
    NPCUI->SetUI();
  } else if (dangQianUIID == 0) {
    show(NPCUI, false), show(ShiPinJiaGongUI, false), show(ZhuangBei, true);
    ZhuangBei->SetZhuangBei();
  }
}

// The panel is redrawn before the item page. IsXiangQingOpen() also proves that page is not null
// before it is used.
void BeiBaoUI::SetLanguageTextName() {
  if (!GetObject().ActiveInHierarchy()) {
    SetTabs();
    return;
  }
  ShuaXinJieMian();
  XiangQingUI* page = XiangQingUIGO.Get();
  if (IsXiangQingOpen() && page->DangQianItem()) {
    const ItemPtr item = page->DangQianItem();  // the page forgets it while it fills again
    page->SetXinXi(item, page->ZhuanHuanID(), page->IsNPCItem());
  }
}

void BeiBaoUI::ShuaXinJieMian() {
  engine::Log::Debug("inventory panel redrawn");
  SetBeiBao(dangQianUIID);
}

// The page must be shut explicitly: it has its own active flag, which hiding the panel does not
// clear, and it would be open again the next time. A Panel component, if there is one, does the
// closing; otherwise the object is just switched off.
void BeiBaoUI::CloseBeiBao() {
  CloseXiangQingUI();
  SetXuanTing(nullptr);
  if (Panel* p = GetObject().GetComponent<Panel>()) {
    p->Close();
    return;
  }
  GetObject().SetActive(false);
}

void BeiBaoUI::OpenXiangQiangUI(const ItemPtr& item, bool isNPC) {
  XiangQingUI* page = XiangQingUIGO.Get();
  if (!page || !item) return;
  SetXuanTing(nullptr);
  page->GetObject().SetActive(true);
  page->SetXinXi(item, 0, isNPC);
}

void BeiBaoUI::CloseXiangQingUI() {
  if (XiangQingUI* page = XiangQingUIGO.Get()) page->GetObject().SetActive(false);
}

bool BeiBaoUI::IsXiangQingOpen() const {
  const XiangQingUI* page = XiangQingUIGO.Get();
  return page && page->GetObject().ActiveSelf();
}

// The item is stored even without a box, so Update's comparison still holds. Hovering the worn
// item itself shows one box only, as there is nothing to compare it with.
void BeiBaoUI::SetXuanTing(const ItemPtr& item) {
  xuanTing = item;
  engine::Object* box = XuanTingGO.Get();
  if (!box) return;
  box->SetActive(item != nullptr);
  if (!item) return;
  PlaceXuanTing();
  XuanTingItem->SetUI(item);
  const ItemPtr worn = PlayerManager::Instance().GetDangQianZhuangBei(item, 0);
  const bool compare = worn && worn != item;
  XuanTingZhuangBei->GetObject().SetActive(compare);
  if (compare) XuanTingZhuangBei->SetUI(worn);
}

// Example with scale 1 and a screen 1080 high: a frame top at 700 gives top 590 and h 570, so the
// boxes end 20 above the bottom edge. A frame left at -60 gives left 20, which is 80 in from the
// frame. Place() wants offsets from the frame's corner, hence the subtractions. Without a canvas
// or a positive scale the old place stays.
void BeiBaoUI::PlaceXuanTing() {
  engine::Object* hover = XuanTingGO.Get();
  engine::Object* frame = hover ? hover->Parent() : nullptr;
  const Canvas* canvas = frame ? frame->GetComponentInParent<Canvas>() : nullptr;
  if (!canvas || canvas->Metrics().scale <= 0.0f) return;
  // In canvas units from the screen's bottom left, from the last layout: the boxes hang
  // below the panel's top left corner, or inside the screen where a large UI scale lets
  // the panel overflow it.
  const CanvasMetrics& m = canvas->Metrics();
  const Rect& r = RectOf(*frame).WorldRect();
  const float frameLeft = (r.x - m.area.x) / m.scale;
  const float frameTop = (r.YMax() - m.area.y) / m.scale;
  const float left = std::max(frameLeft + kHoverLeft, kHoverMargin);
  const float top = std::min(frameTop - kHoverTop, m.size.y - kHoverMargin);
  const float h = std::clamp(top - kHoverMargin, 0.0f, kHoverHeight);
  RectOf(*hover).Place({0, 1}, {0, 1}, {left - frameLeft, top - frameTop}, {kHoverWidth, h});
  for (ItemMiaoShuUI* b : {XuanTingItem.Get(), XuanTingZhuangBei.Get()})
    RectOf(b->GetObject()).sizeDelta.y = h;
}

// The hit may be an icon or text inside a cell, so the parents are climbed until one carries a
// BeiBaoItem. While MouseDown() is true, or when the mouse is over no item, the focused control
// decides.
BeiBaoItem* BeiBaoUI::Pointed() const {
  auto viewOf = [](engine::Object* o) -> BeiBaoItem* {
    for (; o; o = o->Parent()) {
      if (auto* view = o->GetComponent<BeiBaoItem>()) return view;
    }
    return nullptr;
  };
  UiSystem& ui = UiSystem::Of(GetRuntime());
  const engine::Input& input = engine::Input::Instance();
  if (!input.MouseDown()) {
    if (BeiBaoItem* view = viewOf(ui.HitTest(input.MousePosition()))) return view;
  }
  Selectable* focused = ui.Focused();
  return focused ? viewOf(&focused->GetObject()) : nullptr;
}

// The box is only redrawn when the item pointer changes, not every frame; changes within the same
// item arrive through SetBeiBao.
void BeiBaoUI::Update(float) {
  if (IsXiangQingOpen()) {
    if (xuanTing) SetXuanTing(nullptr);
    return;
  }
  BeiBaoItem* view = Pointed();
  const ItemPtr item = view ? view->DangQianItem() : nullptr;
  if (item != xuanTing) SetXuanTing(item);
}
