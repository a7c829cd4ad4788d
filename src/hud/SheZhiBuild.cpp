/*
 * Builds the settings panel as a tree of widgets and leaves references to them in the view of
 * SheZhiUI. Build makes the frame, the tabs and two pages, which BuildGeneral and BuildControls
 * fill from row helpers: label on the left, widget on the right. Captions are bound by key to
 * small behaviours that look the text up when enabled or relabelled, so building does not need the
 * language tables. Apart from closing and the tabs, listeners are added later by SheZhiUI::Wire,
 * so Build has to run before it.
 */
#include "hud/SheZhiBuild.h"

#include <cmath>
#include <vector>

#include "data/LanguageDataManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "hud/SheZhiUI.h"
#include "hud/SheZhi_HeYao.h"

namespace w = engine::ui::widgets;
using engine::Object;
using engine::Ref;
using engine::Vec2;
using namespace engine::ui;

namespace {

std::string T(const std::string& key) {
  return LanguageDataManager::Instance().GetLanguageText(key);
}

/// A text bound to a key of the general table.
class SheZhiLabel : public engine::Behaviour, public ILanguageLabel {
 public:
  std::string key;
  Ref<Text> text;
  // Also each time it shows: the tables may have loaded since the panel was built.
  void OnEnable() override { SetLanguageTextName(); }
  // A lookup that gives an empty string changes nothing: the label keeps its last text instead of
  // going blank.
  void SetLanguageTextName() override {
    const std::string t = T(key);
    if (Text* label = text.Get(); label && !t.empty()) label->SetText(t);
  }
};

/// The entries of a drop-down, each a key.
class SheZhiOptionLabels : public engine::Behaviour, public ILanguageLabel {
 public:
  std::vector<std::string> keys;
  Ref<Dropdown> dropdown;
  void OnEnable() override { SetLanguageTextName(); }
  void SetLanguageTextName() override {
    Dropdown* d = dropdown.Get();
    if (!d) return;
    for (size_t i = 0; i < keys.size(); ++i) {
      const std::string t = T(keys[i]);
      if (!t.empty()) d->SetOptionText(static_cast<int>(i), t);
    }
  }
};

Text& ButtonText(Button& button) {
  return *button.GetObject().FindChild("Text")->GetComponent<Text>();
}

// The fields are set only after AddComponent. This works because Build keeps the panel inactive
// meanwhile, so OnEnable first runs with both in place.
void Bind(Text& text, const std::string& key) {
  auto* label = text.GetObject().AddComponent<SheZhiLabel>();
  label->key = key;
  label->text = Ref<Text>(&text);
}

Text& Label(Object& parent, const std::string& key, float size, Vec2 box) {
  Text& t = w::MakeText(parent, key, "", size, box);  // the tables load later: shown on enable
  Bind(t, key);
  return t;
}

// Eight rows of 92 take 736 units and fit the 760 of a column; a ninth would run past its lower
// edge.
constexpr float kRowHeight = 92.0f;
constexpr float kColumnWidth = 640.0f;

/// A labelled row of a column: the label on the left, the widget's place on the right.
Object& Row(Object& column, const std::string& key, int index) {
  Object& row = w::Node(column, key + "_Row", {kColumnWidth, kRowHeight});
  // Rows hang from the column's top: index 3 lies at y = -92 * 3 = -276. Two rows with the same
  // index would cover each other.
  RectOf(row).Place({0.5f, 1}, {0.5f, 1}, {0, -kRowHeight * static_cast<float>(index)},
                    {kColumnWidth, kRowHeight});
  Text& label = Label(row, key, 32, {280, kRowHeight});
  label.alignment = TextAnchor::MiddleLeft;
  RectOf(label.GetObject()).Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {280, kRowHeight});
  return row;
}

// Pins the widget to the middle of its parent's right edge; a negative x leaves room beside it. It
// returns the widget with its own type, so a Make call can be wrapped in place.
template <class W>
W& AtRight(W& widget, Vec2 size, float x = 0) {
  RectOf(widget.GetObject()).Place({1, 0.5f}, {1, 0.5f}, {x, 0}, size);
  return widget;
}

// The offset of -70 keeps free the 70 units that ValueText takes at the right edge of the same
// row, so the two numbers go together.
Slider& SliderRow(Object& column, const std::string& key, int index) {
  return AtRight(w::MakeSlider(Row(column, key, index), "Slider", {300, 40}), {300, 40}, -70);
}

Text& ValueText(Object& row, const std::string& text) {
  Text& t = w::MakeText(row, "Value", text, 28, {70, kRowHeight});
  t.alignment = TextAnchor::MiddleRight;
  return AtRight(t, {70, kRowHeight});
}

// The options are created blank, one for each key, and SheZhiOptionLabels fills in the words by
// position. texts has to be sized before keys is moved from.
Dropdown& DropdownRow(Object& column, const std::string& key, int index,
                      std::vector<std::string> keys) {
  std::vector<std::string> texts(keys.size());
  Dropdown& d =
      AtRight(w::MakeDropdown(Row(column, key, index), "Dropdown", texts, {340, 64}), {340, 64});
  auto* labels = d.GetObject().AddComponent<SheZhiOptionLabels>();
  labels->keys = std::move(keys);
  labels->dropdown = Ref<Dropdown>(&d);
  return d;
}

// In a row 640 wide, -276 puts the left edge at 640 - 276 - 64 = 300, level with that of a
// drop-down, 640 - 340 = 300.
Toggle& ToggleRow(Object& column, const std::string& key, int index) {
  return AtRight(w::MakeToggle(Row(column, key, index), "Toggle", "", {64, 64}), {64, 64}, -276);
}

Object& Column(Object& page, float x) {
  Object& c = w::Node(page, "Column", {kColumnWidth, 760});
  RectOf(c).Place({0.5f, 1}, {0.5f, 1}, {x, -20}, {kColumnWidth, 760});
  return c;
}

// i is both the row in the column and the slot in view.heYao, while id is the number the
// SheZhi_HeYao gets; they can differ, as slot 2 has ID 10. The value text is added to the slider's
// parent, which is the row.
void HeYaoRow(SheZhiUI::View& v, Object& column, size_t i, int32_t id, const std::string& key) {
  Slider& s = SliderRow(column, key, static_cast<int>(i));
  auto* heYao = s.GetObject().AddComponent<SheZhi_HeYao>();
  heYao->ID = id;
  heYao->HuaGan = Ref<Slider>(&s);
  heYao->WenBenText = Ref<Text>(&ValueText(*s.GetObject().Parent(), "50%"));
  v.heYao[i] = Ref<SheZhi_HeYao>(heYao);
}

void BuildGeneral(SheZhiUI::View& v, Object& page) {
  Object& left = Column(page, -360);
  v.bgm = Ref<Slider>(&SliderRow(left, "Text_SheZhi_YinYue", 0));
  v.se = Ref<Slider>(&SliderRow(left, "Text_SheZhi_YinXiao", 1));
  v.zhenDong = Ref<Toggle>(&ToggleRow(left, "Text_SheZhi_ZhenDong", 2));
  // The position of an entry is the language number that Wire passes to LanguageDataManager, so
  // reordering the entries would change which language a choice selects.
  v.language = Ref<Dropdown>(&DropdownRow(left, "Text_SheZhi_YuYan", 3,
                                          {"Chinese_Toggle", "ChineseTraditional_Toggle",
                                           "English_Toggle", "Japanese_Toggle", "Korean_Toggle"}));
  Slider& scale = SliderRow(left, "Text_SheZhi_JieMian", 4);
  // The range has to be set before Wire puts in the saved scale. It is the same one Load clamps
  // to, so the handle can reach whatever was loaded.
  scale.minValue = UiSystem::kMinUiScale;
  scale.maxValue = UiSystem::kMaxUiScale;
  v.uiScale = Ref<Slider>(&scale);
  v.uiScaleText = Ref<Text>(&ValueText(*scale.GetObject().Parent(), ""));
  v.quanPing = Ref<Toggle>(&ToggleRow(left, "Text_SheZhi_QuanPing", 5));
  v.moShi = Ref<Dropdown>(&DropdownRow(
      left, "Text_SheZhi_YaoGan", 6, {"Text_SheZhi_YaoGan_HuoDong", "Text_SheZhi_YaoGan_GuDing"}));
  v.weiZhi = Ref<Dropdown>(
      &DropdownRow(left, "Text_SheZhi_YaoGanWeiZhi", 7, {"Text_SheZhi_Zuo", "Text_SheZhi_You"}));

  Object& right = Column(page, 360);
  HeYaoRow(v, right, 0, 0, "Text_SheZhi_HeHong");
  HeYaoRow(v, right, 1, 1, "Text_SheZhi_HeLan");
  HeYaoRow(v, right, 2, 10, "Text_SheZhi_ChiShi");
  v.zanTing = Ref<Toggle>(&ToggleRow(right, "Text_SheZhi_ZanTing", 3));
  // Same order as SheZhiSettings::kZhenLvs (0, 60, 30): Wire and SetZhenLv convert between rate
  // and position through that array.
  v.zhenLv = Ref<Dropdown>(&DropdownRow(
      right, "Text_SheZhi_ZhenLv", 4,
      {"Text_SheZhi_ZhenLv_XianShiQi", "Text_SheZhi_ZhenLv_60", "Text_SheZhi_ZhenLv_30"}));
  v.jingTou = Ref<Dropdown>(&DropdownRow(
      right, "Text_SheZhi_JingTou", 5,
      {"Text_SheZhi_JingTou_Jin", "Text_SheZhi_JingTou_Zhong", "Text_SheZhi_JingTou_Yuan"}));
}

Button& KeyButton(Object& row, float x) {
  return AtRight(w::MakeButton(row, "Key", "", {200, 60}), {200, 60}, x);
}

/// The row of the i-th action of KeyBindings::Defaults(), labelled by `key`.
void KeyRow(SheZhiUI::View& v, Object& content, size_t i, const std::string& key) {
  const KeyBindings::Action& a = KeyBindings::Defaults()[i];
  {
    Object& row = w::Node(content, a.name, {1160, 68});
    Text& label = Label(row, key, 30, {500, 68});
    label.alignment = TextAnchor::MiddleLeft;
    RectOf(label.GetObject()).Place({0, 0.5f}, {0, 0.5f}, {20, 0}, {500, 68});
    SheZhiUI::View::KeyRow keyRow;
    keyRow.action = a.name;
    keyRow.key = Ref<Button>(&KeyButton(row, -240));
    // An action with a negative button gets no pad button; its pad reference stays empty, and both
    // Wire and SetButtonText pass over it.
    if (a.button >= 0) keyRow.pad = Ref<Button>(&KeyButton(row, -20));
    v.keyRows.push_back(keyRow);
  }
}

void BuildControls(SheZhiUI::View& v, Object& page) {
  ScrollRect& list = w::MakeScrollList(page, "List", {1200, 640}, 8);
  RectOf(list.GetObject()).Place({0.5f, 1}, {0.5f, 1}, {0, -20}, {1200, 640});
  Object& content = list.content.Get()->GetObject();
  // The numbers are positions in KeyBindings::Defaults(). If an action is inserted there, these
  // have to move too, or a label would stand beside another action's binding.
  KeyRow(v, content, 0, "Text_AnJian_Shang");
  KeyRow(v, content, 1, "Text_AnJian_Xia");
  KeyRow(v, content, 2, "Text_AnJian_Zuo");
  KeyRow(v, content, 3, "Text_AnJian_You");
  KeyRow(v, content, 4, "Text_AnJian_ZiDong");
  KeyRow(v, content, 5, "Text_AnJian_QueDing");
  KeyRow(v, content, 6, "Text_AnJian_FanHui");
  KeyRow(v, content, 7, "Text_AnJian_SheZhi");
  KeyRow(v, content, 8, "Text_AnJian_BeiBao");
  Button& reset = w::MakeButton(page, "Reset", "", {300, 72});
  Bind(ButtonText(reset), "Text_SheZhi_ChongZhi");
  RectOf(reset.GetObject()).Place({0.5f, 0}, {0.5f, 0}, {0, 10}, {300, 72});
  v.reset = Ref<Button>(&reset);
}

Button& TabButton(Object& frame, const std::string& key, float x) {
  Button& b = w::MakeButton(frame, key, "", {260, 70});
  Bind(ButtonText(b), key);
  RectOf(b.GetObject()).Place({0, 1}, {0, 1}, {x, -30}, {260, 70});
  return b;
}

}  // namespace

// Rounds to the nearest whole percent: 1.256 gives 125.6 and so "126%", where a plain cast would
// give 125.
std::string SheZhiBuild::ScaleLabel(float scale) {
  return std::to_string(static_cast<int>(std::lround(scale * 100.0f))) + "%";
}

void SheZhiBuild::SetButtonText(const Ref<Button>& button, const std::string& text) {
  Button* b = button.Get();
  if (!b) return;
  if (Object* label = b->GetObject().FindChild("Text")) {
    if (Text* t = label->GetComponent<Text>()) t->SetText(text);
  }
}

void SheZhiBuild::Build(SheZhiUI& ui) {
  SheZhiUI::View& v = ui.view;
  Canvas& canvas = w::MakeCanvas(ui.GetObject().GetScene(), "SheZhiCanvas", 40, &ui.GetObject());
  Panel& panel = w::MakePanel(canvas.GetObject(), "SheZhi", /*modal=*/true);
  panel.GetObject().SetActive(false);  // its labels look their texts up when it first shows
  // Closing from the UI's side also goes through GuanBiUI, so the shell hears of it. The handlers
  // hold ui by reference and it must outlive them.
  panel.onClose = [&ui] { ui.GuanBiUI(); };
  v.panel = Ref<Panel>(&panel);
  w::MakeBlocker(panel.GetObject());
  Image& frame = w::MakeFrame(panel.GetObject(), "Frame", {1500, 960});
  RectOf(frame.GetObject()).keepInsideParent = true;
  Object& f = frame.GetObject();
  Text& title = Label(f, "Text_SheZhi", 44, {600, 80});
  RectOf(title.GetObject()).Place({0.5f, 1}, {0.5f, 1}, {0, -20}, {600, 80});
  Button& general = TabButton(f, "Text_SheZhi_ChangGui", 40);
  Button& controls = TabButton(f, "Text_SheZhi_AnJian", 320);
  general.onClick.AddListener([&ui] { ui.ShowPage(0); });
  controls.onClick.AddListener([&ui] { ui.ShowPage(1); });
  Button& close = w::MakeButton(f, "GuanBi", "X", {80, 80});
  RectOf(close.GetObject()).Place({1, 1}, {1, 1}, {-20, -20}, {80, 80});
  ui.GuanBiButton = Ref<Button>(&close);
  Button& qun = w::MakeButton(f, "Qun", "", {360, 72});
  Bind(ButtonText(qun), "Text_SheZhi_JiaQun");
  RectOf(qun.GetObject()).Place({1, 0}, {1, 0}, {-40, 30}, {360, 72});
  ui.QunButton = Ref<Button>(&qun);
  // Page 0 is the general one and page 1 the keys, the numbers ShowPage takes. Neither is hidden
  // here; Opened picks one.
  for (size_t i = 0; i < 2; ++i) {
    Object& page = w::Node(f, i == 0 ? "ChangGui" : "AnJian", {1440, 760});
    RectOf(page).Place({0.5f, 1}, {0.5f, 1}, {0, -120}, {1440, 760});
    v.pages[i] = Ref<Object>(&page);
    if (i == 0)
      BuildGeneral(v, page);
    else
      BuildControls(v, page);
  }
}
