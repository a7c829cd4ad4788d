// The NPC panel's widgets and the templates of its pooled rows.
#include "engine/Object.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "dialogue/HuaTiButton.h"
#include "dialogue/JiaoHuUI.h"
#include "dialogue/JiangLiIcon.h"
#include "dialogue/RenWuButton.h"
#include "dialogue/RenWuJiangLi.h"

namespace w = engine::ui::widgets;
using engine::ui::RectOf;
using engine::ui::TextAnchor;

namespace {

constexpr engine::Vec2 kFrameSize{980, 920};
constexpr float kRowHeight = 84.0f;
constexpr float kIconSize = 64.0f;
// The title hangs 22 below the frame's top and is 80 high, so it ends at 102 and leaves 14 units
// above the page.
constexpr float kPageTop = 116.0f;
// The buttons stand 30 above the frame's bottom and are 96 high, so they reach 126 and leave a gap
// of 20.
constexpr float kPageBottom = 146.0f;  // room for the bottom buttons

}  // namespace

// Reads each button's own active flag, so the result does not depend on whether the panel itself
// is shown. The buttons must therefore be set before this runs. In a frame 920 high the page gets
// 920 - 116 - 146 = 658 units with a button showing, and 920 - 116 - 36 = 768 with none.
void JiaoHuUI::FitPage() {
  engine::Object* page = YeMian.Get();
  if (!page) return;
  const bool buttons = (Button_L && Button_L->GetObject().ActiveSelf()) ||
                       (Button_R && Button_R->GetObject().ActiveSelf());
  RectOf(*page).Stretch({36, 36, kPageTop, buttons ? kPageBottom : 36.0f});
  // All pages share this one list, so without the reset a new page would open at the scroll offset
  // of the last.
  if (auto* list = page->GetComponentInChildren<engine::ui::ScrollRect>()) list->SetNormalizedPosition(0);
}

namespace {

// A name already registered keeps its first builder, so a second panel waking up does not register
// the templates again.
void Register(const char* name, engine::Templates::Builder builder) {
  engine::Templates& t = engine::Templates::Instance();
  if (!t.Has(name)) t.Register(name, std::move(builder));
}

// A button as wide as the list, its label left-aligned after `indent` units.
template <class Row>
Row& ButtonRow(engine::Object& root, float indent) {
  RectOf(root).SetSize({RenWuText::kWidth, kRowHeight});
  auto* row = root.AddComponent<Row>();
  // The row component sits on the root and the button is a child stretched over it. The label is
  // looked up by the child name "Text", which MakeButton has to provide.
  engine::ui::Button& b = w::MakeButton(root, "Button", "", {RenWuText::kWidth, kRowHeight});
  RectOf(b.GetObject()).Stretch();
  auto* label = b.GetObject().FindChild("Text")->GetComponent<engine::ui::Text>();
  RectOf(label->GetObject()).Stretch({indent, 16, 6, 6});
  label->alignment = TextAnchor::MiddleLeft;
  row->wenBenColor = engine::ui::Skin::kTextColor;
  row->wenBenText = engine::Ref<engine::ui::Text>(label);
  row->myButton = engine::Ref<engine::ui::Button>(&b);
  // The captured row is a component of the root that also holds the button, so both belong to the
  // same object tree.
  b.onClick.AddListener([row] { row->DianJi(); });
  return *row;
}

}  // namespace

// Each template is registered under the row type's kPool, the same name under which the rows and
// icons are later spawned. A builder has to set the references its row type uses, because
// SetButton, SetIcon and SetJiangLi skip a widget that is not set.
void JiaoHuUI::RegisterTemplates() {
  RenWuText::RegisterTemplate();
  Register(RenWuButton::kPool, [](engine::Object& root) {
    // The label starts at 64 + 40 = 104. The icon begins at 20 and is 64 * 0.62, about 40, wide,
    // so it ends near 60 and stays clear of the text.
    RenWuButton& row = ButtonRow<RenWuButton>(root, kIconSize + 40);
    engine::ui::Image& icon = w::MakeImage(row.myButton->GetObject(), "Icon", "", {kIconSize, kIconSize});
    RectOf(icon.GetObject()).Place({0, 0.5f}, {0, 0.5f}, {20, 0}, {kIconSize * 0.62f, kIconSize});
    // The picture lies over the button, so it must not catch the pointer meant for it.
    icon.raycastTarget = false;
    row.IconImage = engine::Ref<engine::ui::Image>(&icon);
  });
  Register(HuaTiButton::kPool, [](engine::Object& root) { ButtonRow<HuaTiButton>(root, 28); });
  Register(JiangLiIcon::kPool, [](engine::Object& root) {
    // The slot takes the top 96 units and the text the bottom 48, which leaves 6 of the 150
    // between them.
    RectOf(root).SetSize({190, 150});
    auto* icon = root.AddComponent<JiangLiIcon>();
    engine::ui::Image& slot = w::MakeFrame(root, "Slot", {96, 96}, engine::ui::Skin::kSlot);
    RectOf(slot.GetObject()).Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {96, 96});
    slot.raycastTarget = false;
    engine::ui::Image& picture = w::MakeImage(slot.GetObject(), "Icon", "", {72, 72});
    picture.raycastTarget = false;
    icon->iconImage = engine::Ref<engine::ui::Image>(&picture);
    engine::ui::Text& text = w::MakeText(root, "Text", "", 26, {190, 48});
    RectOf(text.GetObject()).Place({0.5f, 0}, {0.5f, 0}, {0, 0}, {190, 48});
    text.color = RenWuText::kColor;
    text.outline = false;
    // With wrapping off, a long name shrinks from size 26 down to 16 instead of breaking onto a
    // second line.
    text.bestFit = true;
    text.minSize = 16;
    text.wrap = false;
    icon->jiangLiText = engine::Ref<engine::ui::Text>(&text);
  });
  Register(RenWuJiangLi::kPool, [](engine::Object& root) {
    RectOf(root).SetSize({RenWuText::kWidth, 160});
    auto* row = root.AddComponent<RenWuJiangLi>();
    // The icons get a node of their own, so the layout group arranges nothing else and IconCount
    // can count the active children. Four icons take 4 * 190 + 3 * 16 = 808 units.
    engine::Object& icons = w::Node(root, "FuJi", {RenWuText::kWidth, 160});
    RectOf(icons).Stretch();
    auto* line = icons.AddComponent<engine::ui::HorizontalLayoutGroup>();
    line->spacing = 16;
    line->childAlignment = TextAnchor::UpperLeft;
    row->FuJi = engine::Ref<engine::Object>(&icons);
  });
}

void JiaoHuUI::Build() {
  engine::Object& root = GetObject();
  engine::ui::RectOf(root).Stretch();
  if (!root.GetComponent<engine::ui::Panel>()) root.AddComponent<engine::ui::Panel>();

  engine::ui::Image& frame = w::MakeFrame(root, "Kuang", kFrameSize);
  RectOf(frame.GetObject()).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, kFrameSize);
  RectOf(frame.GetObject()).keepInsideParent = true;
  engine::Object& f = frame.GetObject();

  engine::ui::Text& title = w::MakeText(f, "BiaoTiText", "", 48, {760, 80});
  RectOf(title.GetObject()).Place({0.5f, 1}, {0.5f, 1}, {0, -22}, {760, 80});
  title.color = engine::ui::Skin::kTitleColor;
  title.bestFit = true;
  title.minSize = 24;
  title.wrap = false;
  BiaoTiText = engine::Ref<engine::ui::Text>(&title);

  engine::ui::Button& close = w::MakeButton(f, "GuanBiButton", "X", {76, 76});
  RectOf(close.GetObject()).Place({1, 1}, {1, 1}, {-22, -22}, {76, 76});
  close.onClick.AddListener([this] { CloseUI(); });
  GuanBiButton = engine::Ref<engine::ui::Button>(&close);

  engine::ui::Image& page = w::MakeFrame(f, "Page", {100, 100}, engine::ui::Skin::kPaper);
  // Only a starting size: FitPage stretches the page again whenever a page's list is shown.
  RectOf(page.GetObject()).Stretch({36, 36, kPageTop, kPageBottom});
  YeMian = engine::Ref<engine::Object>(&page.GetObject());
  engine::ui::ScrollRect& list = w::MakeScrollList(page.GetObject(), "LieBiao", {100, 100}, 10);
  RectOf(list.GetObject()).Stretch({28, 28, 24, 24});
  // Rows go into the scroll list's content object, which is also what YinCangAll clears and Rows
  // walks.
  FuJi = engine::Ref<engine::Object>(&list.content->GetObject());
  // A margin on the right: drawn glyphs may run a little wider than the wrap measured.
  list.content->GetObject().GetComponent<engine::ui::VerticalLayoutGroup>()->padding = {4, 20, 4, 4};

  // pivotX is both anchor and pivot, so x counts from the frame's left edge for 0 and from its
  // right edge for 1. In a frame 980 wide the buttons cover 40 to 360 and 620 to 940. Both start
  // hidden until a page asks for them through ShowButton.
  auto bottom = [&](const char* name, float x, float pivotX, auto onClick) {
    engine::ui::Button& b = w::MakeButton(f, name, "", {320, 96});
    RectOf(b.GetObject()).Place({pivotX, 0}, {pivotX, 0}, {x, 30}, {320, 96});
    b.onClick.AddListener(onClick);
    b.GetObject().SetActive(false);
    auto* label = b.GetObject().FindChild("Text")->GetComponent<engine::ui::Text>();
    return std::pair{&b, label};
  };
  auto [left, leftText] = bottom("Button_L", 40, 0, [this] { DianJi_L(); });
  auto [right, rightText] = bottom("Button_R", -40, 1, [this] { DianJi_R(); });
  Button_L = engine::Ref<engine::ui::Button>(left);
  ButtonText_L = engine::Ref<engine::ui::Text>(leftText);
  Button_R = engine::Ref<engine::ui::Button>(right);
  ButtonText_R = engine::Ref<engine::ui::Text>(rightText);
}
