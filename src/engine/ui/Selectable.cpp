/*
 * Decides which look a widget shows and turns presses, clicks and arrow moves into value changes
 * and signals. The state is worked out afresh from the interactable flags, press count and focus,
 * and ApplyLook puts it on a graphic. Toggles and sliders funnel changes through SetIsOn and
 * SetValue, which ignore an unchanged value, update the picture and only then signal. A toggle
 * group reacts to a toggle switched on by switching its other members off.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

// The first canvas group of an object, from its UI parts when it has a rectangle (layout asks
// this for every selectable each frame).
const CanvasGroup* GroupOf(const Object& o) {
  if (auto* rt = o.GetComponent<RectTransform>()) return rt->Parts().group;
  return o.GetComponent<CanvasGroup>();
}

}  // namespace

// Walks from the object itself up to the root, so one forbidding group at any height disables
// everything below it.
bool Selectable::IsInteractable() const {
  if (!interactable || !IsActiveAndEnabled()) return false;
  for (const Object* o = &GetObject(); o; o = o->Parent()) {
    if (const CanvasGroup* g = GroupOf(*o); g && !g->interactable) return false;
  }
  return true;
}

bool Selectable::IsFocused() const {
  auto* ui = GetRuntime().FindService<UiSystem>();
  return ui && ui->Focused() == this;
}

// The order of the tests is the priority: a widget that is both pressed and focused looks pressed,
// and a disabled one shows neither.
Selectable::State Selectable::CurrentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (IsPressed()) return State::Pressed;
  if (IsFocused()) return State::Focused;
  return State::Normal;
}

void Selectable::ApplyLook() {
  Graphic* g = targetGraphic.Get();
  if (!g) {
    if (auto* rt = GetObject().GetComponent<RectTransform>()) {
      const std::vector<Graphic*>& own = rt->Parts().graphics;
      g = own.empty() ? nullptr : own.front();
    } else {
      g = GetObject().GetComponent<Graphic>();
    }
  }
  if (!g) return;
  const State s = CurrentState();
  // Indexed by State, so this order and that of the paths below must match the enum: Normal,
  // Focused, Pressed, Disabled.
  const Color tints[] = {looks.normal, looks.focused, looks.pressed, looks.disabled};
  g->stateTint = tints[static_cast<int>(s)];
  // An empty normal path turns picture swapping off, even when other paths are set; otherwise it
  // stands in for a state without a path.
  if (looks.normalPath.empty()) return;
  if (auto* img = dynamic_cast<Image*>(g)) {
    const std::string* paths[] = {&looks.normalPath, &looks.focusedPath, &looks.pressedPath,
                                  &looks.disabledPath};
    const std::string& p = *paths[static_cast<int>(s)];
    img->path = p.empty() ? looks.normalPath : p;
  }
}

void Selectable::OnDisable() {
  // A press under way is dropped, so the widget does not come back looking pressed when it is
  // enabled again.
  pressCount_ = 0;
  if (auto* ui = GetRuntime().FindService<UiSystem>()) ui->Forget(this, IsDestroying());
}

void Selectable::OnDestroy() {
  if (auto* ui = GetRuntime().FindService<UiSystem>()) ui->Forget(this, true);
}

void Button::Press() {
  if (!IsInteractable()) return;
  UiSystem::Of(GetRuntime()).onButtonPress.Invoke();
  onClick.Invoke();
}

// ---- Toggle ----

void Toggle::Awake() {
  ShowMark();
}

void Toggle::OnDestroy() {
  // Leaves the group first, so that its member list keeps no pointer to a destroyed toggle.
  SetGroup(nullptr);
  Selectable::OnDestroy();
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (group) group->Unregister(this);
  group = g;
  if (group) group->Register(this);
}

void Toggle::ShowMark() {
  if (checkMark) checkMark->SetActive(isOn_);
}

void Toggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowMark();
  // isOn_ is already set here, and the others go off before this toggle signals. Their
  // SetIsOn(false) does not call NotifyOn, so the exchange ends there.
  if (on && group) group->NotifyOn(this);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::Flip() {
  if (!IsInteractable()) return;
  if (isOn_ && group && !group->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void ToggleGroup::Register(Toggle* t) {
  if (std::find(members_.begin(), members_.end(), t) == members_.end()) members_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  std::erase(members_, t);
}

void ToggleGroup::NotifyOn(Toggle* on) {
  // Iterates over a copy because a change handler may register or unregister toggles.
  for (Toggle* t : std::vector<Toggle*>(members_)) {
    if (t != on) t->SetIsOn(false);
  }
}

// ---- Slider ----

float Slider::NormalizedValue() const {
  return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetValue(float v, bool notify) {
  // std::clamp needs its low bound first, so the bounds are sorted in case minValue exceeds
  // maxValue.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  if (v == value_) return;
  value_ = v;
  ShowValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::ShowValue() {
  const float t = NormalizedValue();
  if (fill) fill->SetFillAmount(t);
  if (handle) {
    const bool h = direction == Direction::LeftToRight;
    // Both anchors share t along the slider and span 0 to 1 across it.
    handle->anchorMin = h ? Vec2{t, 0.0f} : Vec2{0.0f, t};
    handle->anchorMax = h ? Vec2{t, 1.0f} : Vec2{1.0f, t};
  }
}

void Slider::FromPointer(const PointerData& p) {
  if (!IsInteractable()) return;
  const Rect& r = RectOf(GetObject()).WorldRect();
  // A rectangle at x = 100, 200 wide, pressed at 150 gives t = 0.25, which is 2 on a range of 0 to
  // 8.
  const float t = direction == Direction::LeftToRight ? (r.w > 0 ? (p.position.x - r.x) / r.w : 0)
                                                      : (r.h > 0 ? (p.position.y - r.y) / r.h : 0);
  SetValue(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue));
}

bool Slider::OnMove(MoveDir d) {
  const bool h = direction == Direction::LeftToRight;
  int sign = 0;
  if (h && d == MoveDir::Left) sign = -1;
  if (h && d == MoveDir::Right) sign = 1;
  if (!h && d == MoveDir::Down) sign = -1;
  if (!h && d == MoveDir::Up) sign = 1;
  // Moves across the slider's axis are reported as unused. One along it counts as used even when
  // the value is already at its end.
  if (sign == 0 || !IsInteractable()) return false;
  const float step = wholeNumbers ? 1.0f : (maxValue - minValue) * 0.1f;
  SetValue(value_ + sign * step);
  return true;
}

}  // namespace engine::ui
