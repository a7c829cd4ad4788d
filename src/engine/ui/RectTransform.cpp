#include "engine/ui/RectTransform.h"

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
  sizeDelta = {-(inset.left + inset.right), -(inset.top + inset.bottom)};
  SetAnchoredPosition({(inset.left - inset.right) * 0.5f, (inset.bottom - inset.top) * 0.5f});
}

const UiParts& RectTransform::Parts() {
  const Object& o = GetObject();
  if (o.ComponentsVersion() == partsVersion_) return parts_;
  partsVersion_ = o.ComponentsVersion();
  parts_ = UiParts{};
  auto first = [](auto*& slot, auto* found) {
    if (!slot) slot = found;
  };
  for (const auto& c : o.Components()) {
    Behaviour* b = c.get();
    if (Object::IsComponentDestroying(b)) continue;  // destroying a component bumps the version
    if (auto* g = dynamic_cast<Graphic*>(b)) {
      parts_.graphics.push_back(g);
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
