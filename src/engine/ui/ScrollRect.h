#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/UiEvents.h"

namespace engine::ui {

class RectTransform;

/// A long list in a window: its content (a child, usually with a layout group and a size
/// fitter) is dragged or wheeled within the scroll rect's own rectangle, which clips it.
/// The content stays inside: its top (or left) edge never leaves the window's, and it never
/// scrolls past its end.
class ScrollRect : public Behaviour {
 public:
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  float wheelStep = 60.0f;  ///< canvas units per wheel notch

  /// 0 at the top (or left) .. 1 at the end.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float t);
  /// Scrolls by canvas units (positive: toward the end).
  void ScrollBy(float units);
  /// Scrolls so that `child` (under the content) is fully in view.
  void Reveal(const RectTransform& child);

  void OnDrag(const PointerData& p, float scale);
  void Awake() override;

 private:
  float Overflow() const;
  float Offset() const;
  void SetOffset(float o);
};

}  // namespace engine::ui
