/*
 * Builds complete widgets from code: each maker creates scene objects, adds and skins their
 * components, links them through Refs and returns the main component. Node is the base for images,
 * frames and texts, and larger widgets are put together from those. The size given at creation is
 * only a start where Stretch or Place follows. Child order matters, as later siblings are drawn
 * over earlier ones and hit first.
 */
#include "engine/ui/Widgets.h"

#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine::ui::widgets {

namespace {

// The focused and pressed tints are set to white because those states have pictures of their own
// to show the change.
void SkinButtonLooks(Selectable& s) {
  s.looks.normalPath = std::string(Skin::kButton);
  s.looks.pressedPath = std::string(Skin::kButtonPressed);
  s.looks.focusedPath = std::string(Skin::kButtonFocused);
  s.looks.disabledPath = std::string(Skin::kButtonDisabled);
  s.looks.focused = Color::White();
  s.looks.pressed = Color::White();
}

}  // namespace

Object& Node(Object& parent, const std::string& name, Vec2 size) {
  Object& o = parent.GetScene().CreateObject(name, &parent);
  RectOf(o).sizeDelta = size;
  return o;
}

Canvas& MakeCanvas(Scene& scene, const std::string& name, int sortOrder, Object* parent) {
  Object& o = scene.CreateObject(name, parent);
  // Called for its effect on the object, not for its result, before the Canvas is added.
  RectOf(o);
  auto* c = o.AddComponent<Canvas>();
  c->sortOrder = sortOrder;
  return *c;
}

Image& MakeImage(Object& parent, const std::string& name, std::string_view path, Vec2 size) {
  auto* img = Node(parent, name, size).AddComponent<Image>();
  img->path = std::string(path);
  return *img;
}

Image& MakeFrame(Object& parent, const std::string& name, Vec2 size, std::string_view path) {
  // An empty path falls back to the standard panel frame. Slicing keeps the borders' thickness
  // when the frame is stretched.
  Image& img = MakeImage(parent, name, path.empty() ? Skin::kPanel : path, size);
  img.type = ImageType::Sliced;
  return img;
}

Text& MakeText(Object& parent, const std::string& name, const std::string& text, float fontSize,
               Vec2 size) {
  auto* t = Node(parent, name, size).AddComponent<Text>();
  t->color = Skin::kTextColor;
  t->fontSize = fontSize;
  t->SetText(text);
  return *t;
}

Button& MakeButton(Object& parent, const std::string& name, const std::string& label, Vec2 size) {
  Image& frame = MakeFrame(parent, name, size, Skin::kButton);
  auto* b = frame.GetObject().AddComponent<Button>();
  SkinButtonLooks(*b);
  // The font follows the height, so a button 60 high asks for 25.2; best fit may then shrink a
  // long label, with 14 as the floor.
  Text& t = MakeText(frame.GetObject(), "Text", label, size.y * 0.42f, size);
  RectOf(t.GetObject()).Stretch({12, 12, 6, 6});
  t.bestFit = true;
  t.minSize = 14;
  t.wrap = false;
  return *b;
}

Toggle& MakeToggle(Object& parent, const std::string& name, const std::string& label, Vec2 size) {
  Object& root = Node(parent, name, size);
  Image& hit = *root.AddComponent<Image>();  // the whole row takes the press
  // Invisible but still pressable: hit tests look at whether a graphic is enabled and a raycast
  // target, not at its colour.
  hit.color = Color::Clear();
  Image& box = MakeFrame(root, "Background", {size.y, size.y}, Skin::kToggleBox);
  RectOf(box.GetObject()).Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {size.y, size.y});
  Image& mark = MakeImage(box.GetObject(), "Checkmark", Skin::kToggleCheck, {size.y, size.y});
  RectOf(mark.GetObject()).Stretch({6, 6, 6, 6});
  Text& t = MakeText(root, "Label", label, size.y * 0.5f, size);
  // The box is as wide as the row is high, so in a row of 40 the label starts at 52, leaving a gap
  // of 12.
  RectOf(t.GetObject()).Stretch({size.y + 12, 0, 0, 0});
  t.alignment = TextAnchor::MiddleLeft;
  auto* toggle = root.AddComponent<Toggle>();
  // The state looks belong on the visible box, not on the clear image that fills the row.
  toggle->targetGraphic = Ref<Graphic>(&box);
  toggle->checkMark = Ref<Object>(&mark.GetObject());
  // A new Toggle is off, so its mark has to start hidden to match.
  mark.GetObject().SetActive(false);
  return *toggle;
}

Slider& MakeSlider(Object& parent, const std::string& name, Vec2 size) {
  Image& back = MakeFrame(parent, name, size, Skin::kBarBack);
  Image& fill = MakeFrame(back.GetObject(), "Fill", size, Skin::kBarFill);
  RectOf(fill.GetObject()).Stretch({4, 4, 4, 4});
  // Replaces the sliced type MakeFrame has set, so that the bar can be drawn in part.
  fill.type = ImageType::Filled;
  Image& handle =
      MakeImage(back.GetObject(), "Handle", Skin::kSliderHandle, {size.y * 1.4f, size.y * 1.4f});
  auto* slider = back.GetObject().AddComponent<Slider>();
  slider->fill = Ref<Image>(&fill);
  slider->handle = Ref<RectTransform>(&RectOf(handle.GetObject()));
  // Overrides the square size given at creation: for a slider 20 high the delta becomes 28 by 8.
  RectOf(handle.GetObject()).sizeDelta = {size.y * 1.4f, size.y * 0.4f};
  slider->targetGraphic = Ref<Graphic>(&handle);
  // Runs once the fill and handle are linked, so the starting value has both to work on.
  slider->SetValue(0.0f, false);
  return *slider;
}

Dropdown& MakeDropdown(Object& parent, const std::string& name, std::vector<std::string> options,
                       Vec2 size) {
  Image& frame = MakeFrame(parent, name, size, Skin::kButton);
  auto* d = frame.GetObject().AddComponent<Dropdown>();
  SkinButtonLooks(*d);
  Text& caption = MakeText(frame.GetObject(), "Label", "", size.y * 0.42f, size);
  // The right inset keeps the caption off the arrow: at height 48 the arrow covers 12 to 36 from
  // the right edge and the caption stops at 48.
  RectOf(caption.GetObject()).Stretch({16, size.y, 4, 4});
  caption.alignment = TextAnchor::MiddleLeft;
  caption.bestFit = true;
  caption.wrap = false;
  Image& arrow =
      MakeImage(frame.GetObject(), "Arrow", Skin::kArrowDown, {size.y * 0.5f, size.y * 0.5f});
  RectOf(arrow.GetObject())
      .Place({1, 0.5f}, {1, 0.5f}, {-size.y * 0.25f, 0}, {size.y * 0.5f, size.y * 0.5f});
  d->captionText = Ref<Text>(&caption);
  d->itemHeight = size.y;
  // Options go in last, when the caption and the item height are already set.
  d->SetOptions(std::move(options));
  return *d;
}

InputField& MakeInputField(Object& parent, const std::string& name, const std::string& placeholder,
                           Vec2 size) {
  Image& frame = MakeFrame(parent, name, size, Skin::kInput);
  auto* f = frame.GetObject().AddComponent<InputField>();
  Text& ph = MakeText(frame.GetObject(), "Placeholder", placeholder, size.y * 0.45f, size);
  RectOf(ph.GetObject()).Stretch({16, 16, 4, 4});
  ph.alignment = TextAnchor::MiddleLeft;
  ph.color = Skin::kDimColor;
  Text& t = MakeText(frame.GetObject(), "Text", "", size.y * 0.45f, size);
  // The same insets as the placeholder, so typed text begins where the hint stood.
  RectOf(t.GetObject()).Stretch({16, 16, 4, 4});
  t.alignment = TextAnchor::MiddleLeft;
  t.wrap = false;
  f->textComponent = Ref<Text>(&t);
  f->placeholder = Ref<Text>(&ph);
  return *f;
}

ScrollRect& MakeScrollList(Object& parent, const std::string& name, Vec2 size, float spacing) {
  Object& view = Node(parent, name, size);
  Image& hit = *view.AddComponent<Image>();  // presses between rows still drag the list
  hit.color = Color::Clear();
  auto* sr = view.AddComponent<ScrollRect>();
  Object& content = Node(view, "Content", size);
  RectTransform& crt = RectOf(content);
  // Anchors on the view's top edge and a pivot at the top give the content the view's width and
  // let it grow downward as rows are added.
  crt.anchorMin = {0, 1};
  crt.anchorMax = {1, 1};
  crt.pivot = {0.5f, 1};
  crt.sizeDelta = {0, 0};
  auto* column = content.AddComponent<VerticalLayoutGroup>();
  column->spacing = spacing;
  column->controlChildHeight = true;
  column->expandCrossAxis = true;
  // The anchors and zero sizeDelta alone would leave the content with no height; the fitter takes
  // it from the rows.
  content.AddComponent<ContentSizeFitter>()->fitHeight = true;
  sr->content = Ref<RectTransform>(&crt);
  return *sr;
}

Panel& MakePanel(Object& parent, const std::string& name, bool modal) {
  Object& o = Node(parent, name);
  // Fills the parent but has no graphic of its own, so a press on a bare part passes through
  // unless the panel is modal.
  RectOf(o).Stretch();
  auto* p = o.AddComponent<Panel>();
  p->modal = modal;
  return *p;
}

// Whatever should stay pressable must be added to the parent after the blocker, or the blocker
// covers it.
Image& MakeBlocker(Object& parent, float dim) {
  Image& img = MakeImage(parent, "Blocker", Skin::kWhite, {0, 0});
  RectOf(img.GetObject()).Stretch();
  // dim is the alpha alone, so 0 gives a blocker that cannot be seen but is still hit.
  img.color = Color{0.02f, 0.01f, 0.05f, dim};
  return img;
}

Image& MakePressBeside(Object& parent, float dim, std::function<void()> onPress) {
  Image& img = MakeBlocker(parent, dim);
  auto* b = img.GetObject().AddComponent<Button>();
  // Candidates skips it, so keys and pad cannot put the focus on this full-size button.
  b->navigable = false;
  b->onClick.AddListener(std::move(onPress));
  return img;
}

}  // namespace engine::ui::widgets
