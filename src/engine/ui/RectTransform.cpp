/*
 * Pins or stretches UI rectangles, pulls placed ones back inside their parent, and caches each
 * object's UI components. Place and Stretch write only the settings that Layout reads, so their
 * effect shows after the next layout, while KeepInside corrects Layout's own pixel results.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void RectTransform::Place(Vec2 anchor, Vec2 pivotIn, Vec2 position, Vec2 size) {
  anchorMin = anchorMax = anchor;
  pivot = pivotIn;
  sizeDelta = size;
  SetAnchoredPosition(position);
}

void RectTransform::Stretch(Insets inset) {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  pivot = {0.5f, 0.5f};
  // Negative because it is added to the anchors' span: margins of 10 left and 20 right make it
  // -30.
  sizeDelta = {-(inset.left + inset.right), -(inset.top + inset.bottom)};
  // The centre moves by half the difference of the margins: 20 left and 0 right shift it 10 to the
  // right.
  SetAnchoredPosition({(inset.left - inset.right) * 0.5f, (inset.bottom - inset.top) * 0.5f});
}

void RectTransform::KeepInside(const RectTransform& parent) {
  const Rect& box = parent.world_;
  if (world_.Empty() || box.Empty()) return;
  // One factor for both axes keeps the proportions: 1000 x 500 in a box of 800 x 600 gives 0.8.
  const float f = std::min({1.0f, box.w / world_.w, box.h / world_.h});
  if (f < 1.0f) {
    scale_ = scale_ * f;
    // Shrinks about the pivot, so origin_ stays where it is.
    world_ = {origin_.x - pivot.x * world_.w * f, origin_.y - pivot.y * world_.h * f,
              world_.w * f, world_.h * f};
  }
  // Moved by what sticks out on each axis; after shrinking it fits, so one side at most.
  const Vec2 shift{std::max(0.0f, box.x - world_.x) - std::max(0.0f, world_.XMax() - box.XMax()),
                   std::max(0.0f, box.y - world_.y) - std::max(0.0f, world_.YMax() - box.YMax())};
  // Moves along with world_, because children are placed from origin_.
  origin_ = origin_ + shift;
  world_.x += shift.x;
  world_.y += shift.y;
}

const UiParts& RectTransform::Parts() {
  const Object& o = GetObject();
  // The reference returned is to the cache itself, so a rescan after a component change replaces
  // what earlier callers still refer to.
  if (o.ComponentsVersion() == partsVersion_) return parts_;
  partsVersion_ = o.ComponentsVersion();
  parts_ = UiParts{};
  // Keeps the first component found and ignores later ones of that kind.
  auto first = [](auto*& slot, auto* found) {
    if (!slot) slot = found;
  };
  for (const auto& c : o.Components()) {
    Behaviour* b = c.get();
    if (Object::IsComponentDestroying(b)) continue;  // destroying a component bumps the version
    if (auto* g = dynamic_cast<Graphic*>(b)) {
      parts_.graphics.push_back(g);
      // A Text is a Graphic too, so it is tested inside this branch and recorded in both places.
      if (auto* t = dynamic_cast<Text*>(g)) first(parts_.text, t);
    } else if (auto* s = dynamic_cast<Selectable*>(b)) {
      first(parts_.selectable, s);
    } else if (auto* l = dynamic_cast<LayoutGroup*>(b)) {
      parts_.layouts.push_back(l);
    } else if (auto* cv = dynamic_cast<Canvas*>(b)) {
      parts_.canvas = cv;
    } else if (auto* cg = dynamic_cast<CanvasGroup*>(b)) {
      first(parts_.group, cg);
    } else if (auto* m = dynamic_cast<RectMask*>(b)) {
      parts_.mask = m;
    } else if (auto* f = dynamic_cast<ContentSizeFitter*>(b)) {
      first(parts_.fitter, f);
    } else if (auto* e = dynamic_cast<LayoutElement*>(b)) {
      first(parts_.element, e);
    }
  }
  return parts_;
}

RectTransform& RectOf(Object& o) {
  if (auto* rt = o.GetComponent<RectTransform>()) return *rt;
  return *o.AddComponent<RectTransform>();
}

}  // namespace engine::ui
