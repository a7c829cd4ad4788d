/*
 * Builds and fills the box that describes one item. Make creates the parts once, and SetUI then
 * stores the item and rewrites frame colour, sockets, name and lines for it. The lock button works
 * on that stored item: SetSuo switches it, GengXinSuo redraws the padlock, and onSuo tells the
 * owner.
 */
#include "hud/ItemMiaoShuUI.h"

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "items/ItemEnums.h"

namespace w = engine::ui::widgets;
using engine::Ref;
using namespace engine::ui;

namespace {
constexpr int kAoCaoMax = 6;
}

ItemMiaoShuUI& ItemMiaoShuUI::Make(engine::Object& parent, const std::string& name,
                                   engine::Vec2 size) {
  Image& frame = w::MakeFrame(parent, name, size, Skin::kPanelDark);
  engine::Object& o = frame.GetObject();
  auto* box = o.AddComponent<ItemMiaoShuUI>();
  box->UIImage = Ref<Image>(&frame);
  box->SuoSprites = {std::string(Skin::kUnlock), std::string(Skin::kLock)};
  Text& title = w::MakeText(o, "Name", "", 34, {size.x - 120, 100});
  RectOf(title.GetObject()).Place({0.5f, 1}, {0.5f, 1}, {0, -16}, {size.x - 120, 100});
  box->NameText = Ref<Text>(&title);
  engine::Object& area = w::Node(o, "WenBen");
  // The top inset of 130 clears the title, which ends 116 below the edge.
  RectOf(area).Stretch({15, 15, 130, 40});
  box->WenBenRt = Ref<RectTransform>(&RectOf(area));
  Text& lines = w::MakeText(area, "ShuXing", "", 27, {10, 10});
  lines.alignment = TextAnchor::UpperLeft;
  lines.bestFit = true;  // a box cut to the screen keeps every line
  lines.minSize = 14;
  RectOf(lines.GetObject()).Stretch();
  box->ShuXingText = Ref<Text>(&lines);
  Button& lock = w::MakeButton(o, "Suo", "", {64, 64});
  RectOf(lock.GetObject()).Place({1, 1}, {1, 1}, {-14, -14}, {64, 64});
  // The padlock is the whole button: no button frame swapped in by its state.
  lock.looks.normalPath = box->SuoSprites[0];
  lock.looks.focusedPath.clear(), lock.looks.pressedPath.clear(), lock.looks.disabledPath.clear();
  if (Image* img = lock.GetObject().GetComponent<Image>()) {
    img->path = box->SuoSprites[0];
    img->type = ImageType::Simple;
  }
  lock.onClick.AddListener([box] { box->SetSuo(); });
  box->SuoButton = Ref<Button>(&lock);
  engine::Object& row = w::Node(o, "AllAoCao", {size.x - 30, 50});
  RectOf(row).Place({0.5f, 0}, {0.5f, 0}, {0, 30}, {size.x - 30, 50});
  for (int i = 0; i < kAoCaoMax; ++i) {
    Image& socket = w::MakeImage(row, "AoCao", Skin::kSlot, {46, 46});
    RectOf(socket.GetObject())
        .Place({0, 0.5f}, {0, 0.5f}, {static_cast<float>(i) * 52.0f, 0}, {46, 46});
    box->AoCaos.emplace_back(&socket);
  }
  box->AllAoCao = Ref<engine::Object>(&row);
  return *box;
}

// Ten lines give 450 + 340 = 790 with sockets and 690 without. It counts the lines the item holds
// at that moment and builds none.
float ItemMiaoShuUI::GaoDu(const ItemClass& item) {
  return static_cast<float>(item.MiaoShu().size()) * 45.0f +
         (item.KongConst() > 0 ? 340.0f : 240.0f);
}

// Null is stored too and hides the lock, but the other parts keep their last content, so the
// caller hides the box, as SetXuanTing does.
void ItemMiaoShuUI::SetUI(const ItemPtr& item) {
  dangQianItem = item;
  GengXinSuo();
  if (!item) return;
  const int sockets = item->KongConst();
  if (engine::Object* row = AllAoCao.Get()) row->SetActive(sockets > 0);
  const std::vector<ItemPtr> set = item->XiangQianItems().value_or(std::vector<ItemPtr>{});
  // Every socket image is reset, or gems of the previous item would remain. With 3 sockets and 1
  // gem, image 0 shows the gem, 1 and 2 the empty slot, and 3 to 5 are hidden.
  for (size_t i = 0; i < AoCaos.size(); ++i) {
    if (Image* socket = AoCaos[i].Get()) {
      socket->GetObject().SetActive(static_cast<int>(i) < sockets);
      socket->path = i < set.size() ? set[i]->ItemSprite() : std::string(Skin::kSlot);
    }
  }
  // The socket row reaches 80 above the bottom edge (30 + 50), so the text stops at 100 when the
  // row is shown.
  if (RectTransform* rt = WenBenRt.Get()) rt->Stretch({15, 15, 130, sockets > 0 ? 100.0f : 40.0f});
  if (Image* frame = UIImage.Get()) frame->color = item->ItemColor();
  // Keep this call ahead of the reads of MiaoShu() below, since the item builds its own
  // description lines.
  item->GetMiaoShu();
  if (Text* name = NameText.Get()) {
    name->SetText(item->CiZhuiName().empty() ? item->ItemName()
                                             : item->CiZhuiName() + "\n" + item->ItemName());
    name->color = item->ItemColor();
  }
  std::string text;
  for (const std::string& line : item->MiaoShu()) text += line + "\n";
  if (Text* lines = ShuXingText.Get()) lines->SetText(text);
}

// The kind test is a range, so it depends on the order of ItemLeiXing: a kind numbered after FuWen
// gets no lock. The item is tested for null before its fields are read.
void ItemMiaoShuUI::GengXinSuo() {
  Button* lock = SuoButton.Get();
  if (!lock) return;
  const ItemClass* item = dangQianItem.get();
  const bool shown = showSuo && item &&
                     item->ItemLeiXing() <= static_cast<int32_t>(ItemLeiXing::FuWen) &&
                     item->GuiShuID() == static_cast<int32_t>(ItemGuiShu::Player);
  lock->GetObject().SetActive(shown);
  if (!shown) return;
  const bool locked = item->ItemIsSuo();
  lock->looks.normalPath = SuoSprites[locked ? 1 : 0];
  if (Image* img = lock->GetObject().GetComponent<Image>()) {
    img->path = SuoSprites[locked ? 1 : 0];
    img->color = locked ? engine::Color::White() : engine::Color{0.5f, 0.5f, 0.5f, 1};
  }
}

// The item changes first, then the padlock is drawn from its new state. onSuo comes last and may
// be unset; the padlock is right either way.
void ItemMiaoShuUI::SetSuo() {
  if (!dangQianItem) return;
  dangQianItem->SetSuo();
  GengXinSuo();
  if (onSuo) onSuo();
}
