/*
 * Builds and fills the picture of an item in a cell. A cell creates its view when it first gets an
 * item, then refills the same view for later items and hides it when emptied. A press on the view
 * goes to the bag UI with the item and its NPC flag. The child pictures are built once, and
 * setting an item only changes their sprites, colours, text and active state.
 */
#include "hud/BeiBaoItem.h"

#include <string>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "items/ItemEnums.h"
#include "hud/BeiBaoUI.h"

namespace w = engine::ui::widgets;
using engine::Ref;
using namespace engine::ui;

namespace {
// Upper limit of sockets drawn: an item reporting 8 still shows 6.
constexpr int kAoCaoMax = 6;

// The 10 x 10 size is only a starting value, since Stretch refits the picture to its parent less
// the insets. It takes no raycasts, so pictures lying over the button leave the press to it.
Image& Stretched(engine::Object& parent, const char* name, std::string_view path, Insets in) {
  Image& image = w::MakeImage(parent, name, path, {10, 10});
  image.raycastTarget = false;
  RectOf(image.GetObject()).Stretch(in);
  return image;
}
}  // namespace

BeiBaoItem& BeiBaoItem::Make(engine::Object& cell) {
  engine::Object& o = w::Node(cell, "BeiBaoItem");
  RectOf(o).Stretch();
  auto* view = o.AddComponent<BeiBaoItem>();
  view->myRT = Ref<RectTransform>(&RectOf(o));
  // The button's own picture is a clear one: the cell's slot shows through.
  Image& hit = w::MakeImage(o, "Button", Skin::kWhite, {10, 10});
  hit.color = {1, 1, 1, 0.01f};
  RectOf(hit.GetObject()).Stretch();
  auto* button = hit.GetObject().AddComponent<Button>();
  button->looks.focused = {1.0f, 0.85f, 0.3f, 0.45f};
  button->looks.normal = {1, 1, 1, 0.01f};
  button->onClick.AddListener([view] { view->DianJi(); });
  view->MyButton = Ref<Button>(button);
  // Siblings draw in order, so these come after the button to appear above it: glow, then icon,
  // then crack.
  view->GuangImage = Ref<Image>(&Stretched(o, "Guang", Skin::kGlow, {}));
  view->IconImage = Ref<Image>(&Stretched(o, "Icon", "", {10, 10, 10, 10}));
  view->LieWenGO = Ref<engine::Object>(&Stretched(o, "LieWen", Skin::kCrack, {4, 4, 4, 4}).GetObject());
  Image& lock = w::MakeImage(o, "Suo", Skin::kLock, {30, 30});
  lock.raycastTarget = false;
  RectOf(lock.GetObject()).Place({0, 1}, {0, 1}, {4, -4}, {30, 30});
  view->SuoGO = Ref<engine::Object>(&lock.GetObject());
  Text& count = w::MakeText(o, "ShuLiang", "", 24, {80, 30});
  count.alignment = TextAnchor::LowerRight;
  RectOf(count.GetObject()).Place({1, 0}, {1, 0}, {-6, 4}, {80, 30});
  view->ShuLiangText = Ref<Text>(&count);
  engine::Object& row = w::Node(o, "AoCaoKong", {90, 16});
  RectOf(row).Place({0.5f, 0}, {0.5f, 0}, {0, 4}, {90, 16});
  for (int i = 0; i < kAoCaoMax; ++i) {
    Image& socket = w::MakeImage(row, "AoCao", Skin::kSlot, {14, 14});
    socket.raycastTarget = false;
    // A step of 15 leaves a gap of 1 between 14-wide sockets; six end at 5 * 15 + 14 = 89, inside
    // the row's 90.
    RectOf(socket.GetObject()).Place({0, 0.5f}, {0, 0.5f}, {static_cast<float>(i) * 15.0f, 0},
                                     {14, 14});
    view->AoCaos.emplace_back(&socket);
  }
  view->AoCaoKong = Ref<engine::Object>(&row);
  return *view;
}

// A null item leaves the view as it was; emptying goes through YinCang. The item and NPC flag are
// stored first because SetAoCao and GengXinZhuangTai read them from the members.
void BeiBaoItem::SetBeiBaoItem(const ItemPtr& item, bool isNPC) {
  if (!item) return;
  isNPCItem = isNPC;
  item->GetMiaoShu();
  itemClass = item;
  if (engine::Object* crack = LieWenGO.Get())
    crack->SetActive(item->ItemQualityEnum() == ItemQuality::Low);
  if (Image* icon = IconImage.Get()) {
    icon->path = item->ItemSprite();
    icon->color = item->IsNoUse() ? engine::Color{1, 0, 0, 1} : engine::Color::White();
  }
  if (Image* glow = GuangImage.Get()) glow->color = item->ItemColor();
  // A single item shows no number: a count of 1 gives an empty text, 5 gives "5".
  if (Text* count = ShuLiangText.Get())
    count->SetText(item->ItemConut() < 2 ? "" : std::to_string(item->ItemConut()));
  if (RectTransform* rt = myRT.Get()) rt->Stretch();
  SetAoCao();
  GengXinZhuangTai();
}

// Needs itemClass to be set. With 3 sockets and 2 set items, the first two pictures show those
// items, the third an empty slot, and the other three are hidden.
void BeiBaoItem::SetAoCao() {
  const int n = itemClass->KongConst();
  if (engine::Object* row = AoCaoKong.Get()) row->SetActive(n > 0);
  if (n <= 0) return;
  const std::vector<ItemPtr> set = itemClass->XiangQianItems().value_or(std::vector<ItemPtr>{});
  for (size_t i = 0; i < AoCaos.size(); ++i) {
    Image* socket = AoCaos[i].Get();
    if (!socket) continue;
    socket->GetObject().SetActive(static_cast<int>(i) < n);
    socket->path = i < set.size() ? set[i]->ItemSprite() : std::string(Skin::kSlot);
  }
}

void BeiBaoItem::GengXinZhuangTai() {
  if (engine::Object* lock = SuoGO.Get())
    lock->SetActive(itemClass && itemClass->ItemIsSuo() && !isNPCItem);
}

void BeiBaoItem::DianJi() {
  if (!itemClass) return;
  if (BeiBaoUI* bag = BeiBaoUI::Instance()) bag->OpenXiangQiangUI(itemClass, isNPCItem);
}

// Drops the item as well as hiding, so the view no longer shares ownership of it and DianJi does
// nothing until the next SetBeiBaoItem.
void BeiBaoItem::YinCang() {
  itemClass.reset();
  GetObject().SetActive(false);
}

BeiBaoGe& BeiBaoGe::Make(engine::Object& parent, const std::string& name, engine::Vec2 size) {
  Image& slot = w::MakeImage(parent, name, Skin::kSlot, size);
  slot.type = ImageType::Sliced;
  return *slot.GetObject().AddComponent<BeiBaoGe>();
}

void BeiBaoGe::SetGe(const ItemPtr& item, bool isNPC) {
  if (!item) {
    YinCang();
    return;
  }
  // The Ref is empty before the first item, so cells that never hold one build no view.
  if (!beiBaoItem.Get()) beiBaoItem = Ref<BeiBaoItem>(&BeiBaoItem::Make(GetObject()));
  // An earlier YinCang may have left the view inactive.
  beiBaoItem->GetObject().SetActive(true);
  beiBaoItem->SetBeiBaoItem(item, isNPC);
}

void BeiBaoGe::YinCang() {
  if (BeiBaoItem* view = beiBaoItem.Get(); view && view->GetObject().ActiveSelf()) view->YinCang();
}

// A hidden view counts as an empty cell, so callers get null both before the first item and after
// YinCang.
ItemPtr BeiBaoGe::DangQianItem() const {
  const BeiBaoItem* view = beiBaoItem.Get();
  return view && view->GetObject().ActiveSelf() ? view->DangQianItem() : nullptr;
}
