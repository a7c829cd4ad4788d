#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

/// What a graphic gets when the draw list is built.
struct DrawContext {
  DrawList& out;
  Rect rect;           ///< the graphic's rectangle (pixels, y up)
  float alpha = 1.0f;  ///< opacity from the canvas groups and animation poses above
  float scale = 1.0f;  ///< window pixels per canvas unit, times the scales above
  Rect clip;
  bool clipped = false;
};

/// A component that draws into its object's rectangle. With raycastTarget set it also
/// takes the pointer: a press on it does not reach what lies under it, nor the world.
class Graphic : public Behaviour {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  /// The look of a selectable's state (pressed, focused, disabled), multiplied in.
  Color stateTint = Color::White();

  virtual void Populate(DrawContext& ctx) = 0;
  RectTransform& Rt() { return RectOf(GetObject()); }
  void Awake() override { RectOf(GetObject()); }

 protected:
  DrawCmd Base(const DrawContext& ctx, Color c) const;
};

}  // namespace engine::ui
