/*
 * Scrolls a content rectangle by its anchored position, the only store of the offset, and reports
 * panels to UiSystem as they show and hide. Dragging and Reveal go through ScrollBy to SetOffset,
 * which clamps the result. Offsets are in canvas units, so pixel distances are divided by the
 * scale first.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

void ScrollRect::Awake() {
  if (!GetObject().GetComponent<RectMask>()) GetObject().AddComponent<RectMask>();
}

// The content hangs from the window's top-left; its anchored position along the scroll
// axis is the offset (y grows downward into the list, x leftward).
float ScrollRect::Overflow() const {
  if (!content) return 0.0f;
  const Vec2 view = RectOf(GetObject()).Size();
  const Vec2 size = content->Size();
  // Content 500 long in a view of 300 can scroll by 200; content that fits gives 0, which pins the
  // offset there.
  return std::max(0.0f, vertical ? size.y - view.y : size.x - view.x);
}

float ScrollRect::Offset() const {
  if (!content) return 0.0f;
  const Vec2 p = content->AnchoredPosition();
  return vertical ? p.y : -p.x;
}

void ScrollRect::SetOffset(float o) {
  if (!content) return;
  o = std::clamp(o, 0.0f, Overflow());
  Vec2 p = content->AnchoredPosition();
  if (vertical)
    p.y = o;
  else
    p.x = -o;
  content->SetAnchoredPosition(p);
}

float ScrollRect::NormalizedPosition() const {
  const float over = Overflow();
  // Content that fits reads as 0 instead of dividing by zero.
  return over > 0.0f ? Offset() / over : 0.0f;
}

void ScrollRect::SetNormalizedPosition(float t) {
  SetOffset(std::clamp(t, 0.0f, 1.0f) * Overflow());
}

void ScrollRect::ScrollBy(float units) {
  SetOffset(Offset() + units);
}

void ScrollRect::OnDrag(const PointerData& p, float scale) {
  if (scale <= 0.0f) return;
  // The content follows the pointer; x flips because the offset grows leftward. A drag of 30
  // pixels at scale 2 scrolls 15 units.
  ScrollBy(vertical ? p.delta.y / scale : -p.delta.x / scale);
}

void ScrollRect::Reveal(const RectTransform& child) {
  const Rect& view = RectOf(GetObject()).WorldRect();
  const Rect& r = child.WorldRect();
  const float scale = RectOf(GetObject()).WorldScale().y;
  if (scale <= 0.0f) return;
  if (vertical) {
    // The top edge is tested first, so a child sticking out at both ends is aligned by its top.
    if (r.YMax() > view.YMax())
      ScrollBy(-(r.YMax() - view.YMax()) / scale);
    else if (r.y < view.y)
      ScrollBy((view.y - r.y) / scale);
  } else {
    if (r.x < view.x)
      ScrollBy(-(view.x - r.x) / scale);
    else if (r.XMax() > view.XMax())
      ScrollBy((r.XMax() - view.XMax()) / scale);
  }
}

// ---- Panel ----

void Panel::Close() {
  // A set onClose replaces the hiding, so it has to hide the panel itself.
  if (onClose)
    onClose();
  else
    GetObject().SetActive(false);
}

void Panel::OnEnable() {
  UiSystem::Of(GetRuntime()).PanelShown(this);
}

void Panel::OnDisable() {
  if (auto* ui = GetRuntime().FindService<UiSystem>()) ui->PanelHidden(this);
}

void Panel::OnDestroy() {
  // May report a panel that OnDisable has already reported.
  if (auto* ui = GetRuntime().FindService<UiSystem>()) ui->PanelHidden(this);
}

}  // namespace engine::ui
