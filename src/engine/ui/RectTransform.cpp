#include "engine/ui/RectTransform.h"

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

RectTransform& RectOf(Object& o) {
  if (auto* rt = o.GetComponent<RectTransform>()) return *rt;
  return *o.AddComponent<RectTransform>();
}

}  // namespace engine::ui
