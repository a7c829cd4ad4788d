/*
 * Keeps the option texts and the index of the chosen one, and shows them as a list on the canvas
 * while open. Show builds the list anew each time and remembers it in list_; picking an item,
 * closing the panel or pressing beside it all end in Hide, which destroys it. Whenever there are
 * options, value_ must be a valid index, since RefreshCaption uses it unchecked.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

namespace engine::ui {

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // With 3 options left, a value of 4 becomes 2; with none it becomes 0. Listeners are not told of
  // this change.
  value_ = std::clamp(value_, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  RefreshCaption();
}

void Dropdown::SetOptionText(int i, std::string text) {
  if (i < 0 || i >= static_cast<int>(options_.size())) return;
  options_[i] = std::move(text);
  RefreshCaption();
}

void Dropdown::SetValue(int v, bool notify) {
  if (options_.empty()) return;
  v = std::clamp(v, 0, static_cast<int>(options_.size()) - 1);
  const bool changed = v != value_;
  // Stored before the listeners run, so they already see the new value and caption.
  value_ = v;
  RefreshCaption();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshCaption() {
  if (Text* t = captionText.Get()) {
    t->SetText(options_.empty() ? std::string() : options_[value_]);
  }
}

void Dropdown::Show() {
  if (IsExpanded() || options_.empty() || !IsInteractable()) return;
  auto* canvas = GetObject().GetComponentInParent<Canvas>();
  if (!canvas) return;
  Object& root = canvas->GetObject();
  const CanvasMetrics& m = canvas->Metrics();
  const Rect& r = RectOf(GetObject()).WorldRect();
  // The list opens under the caption, in the canvas' own units.
  const float w = r.w / m.scale;
  // Each item takes its height plus the list's gap of 4, and 16 covers the inset of 8 above and
  // below. Five items of 40 give 5 * 44 + 16 = 236; longer lists stop at 60% of the canvas and
  // scroll.
  const float h =
      std::min(static_cast<float>(options_.size()) * (itemHeight + 4) + 16, m.size.y * 0.6f);
  const Vec2 at{(r.x - m.area.x) / m.scale, (r.y - m.area.y) / m.scale};

  Panel& panel = widgets::MakePanel(root, "DropdownList", false);
  panel.onClose = [this] { Hide(); };
  widgets::MakePressBeside(panel.GetObject(), 0.0f, [this] { Hide(); });
  Image& frame = widgets::MakeFrame(panel.GetObject(), "Frame", {w, h}, Skin::kPanelDark);
  // The top edge sits at the caption's lower edge, but never below h, so a list near the bottom
  // moves up instead of leaving the canvas.
  RectOf(frame.GetObject()).Place({0, 0}, {0, 1}, {at.x, std::max(h, at.y)}, {w, h});
  ScrollRect& list = widgets::MakeScrollList(frame.GetObject(), "List", {w, h}, 4);
  RectOf(list.GetObject()).Stretch({8, 8, 8, 8});
  Button* current = nullptr;
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
    Button& item = widgets::MakeButton(list.content->GetObject(), "Item " + std::to_string(i),
                                       options_[i], {w - 16, itemHeight});
    item.onClick.AddListener([this, i] {
      // Closes first, so listeners of the new value find the list gone.
      Hide();
      SetValue(i);
    });
    if (i == value_) current = &item;
  }
  list_ = Ref<Object>(&panel.GetObject());
  UiSystem& ui = UiSystem::Of(GetRuntime());
  // Keys or the pad opened it: the focus goes into the list and comes back when it closes.
  // A list the pointer opened leaves the focus where it was, so the arrows move nothing here.
  focusReturns_ = ui.Focused() == this;
  if (focusReturns_ && current) ui.Focus(current);
}

void Dropdown::Hide() {
  Object* list = list_.Get();
  // Cleared before the teardown, so a second Hide arriving meanwhile returns at once.
  list_ = nullptr;
  if (!list) return;
  list->SetActive(false);
  list->Destroy();
  if (focusReturns_ && IsActiveAndEnabled()) UiSystem::Of(GetRuntime()).Focus(this);
  focusReturns_ = false;
}

void Dropdown::OnDisable() {
  // The list hangs from the canvas root, not from this object, so it would otherwise stay open.
  Hide();
  Selectable::OnDisable();
}

}  // namespace engine::ui
