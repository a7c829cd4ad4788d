#pragma once

#include "engine/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Image;
class RectTransform;

/// A value between minValue and maxValue set by pressing or dragging along it (left to
/// right, or bottom to top), or by the arrow keys while focused. The fill picture's amount
/// and the handle's anchors follow the value.
class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, BottomToTop };
  Direction direction = Direction::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  Signal<float> onValueChanged;
  Ref<Image> fill;
  Ref<RectTransform> handle;

  float Value() const { return value_; }
  void SetValue(float v, bool notify = true);
  float NormalizedValue() const;

  void OnPointerDown(const PointerData& p) override { FromPointer(p); }
  void OnDrag(const PointerData& p) override { FromPointer(p); }
  bool OnMove(MoveDir d) override;
  bool PassesDragToScroll() const override { return false; }
  void LateUpdate(float) override { ShowValue(); }

 private:
  void FromPointer(const PointerData& p);
  void ShowValue();
  float value_ = 0.0f;
};

}  // namespace engine::ui
