#pragma once

#include "engine/ui/UiRect.h"

namespace engine {
class Object;
}

namespace engine::ui {

class Canvas;
class RectTransform;

/// Lays a canvas out for a window: size fitters bottom-up, then rectangles top-down with
/// the layout groups placing their children, a second round when fitters changed sizes that
/// wrapped texts depend on. A pure function of the tree and the window.
class Layout {
 public:
  static void Run(Canvas& canvas, float w, float h, float uiScale, Insets safeArea);

 private:
  static bool Fit(Object& o);
  static void Place(Object& o, const RectTransform& parent);
};

}  // namespace engine::ui
