#pragma once

#include <algorithm>

#include "engine/Vec2.h"

namespace engine::ui {

/// An axis-aligned rectangle. Laid-out rectangles are in window pixels with y up from the
/// bottom of the window (the pointer's y is flipped once on the way in).
struct Rect {
  float x = 0.0f;  ///< left
  float y = 0.0f;  ///< bottom
  float w = 0.0f;
  float h = 0.0f;

  float XMax() const { return x + w; }
  float YMax() const { return y + h; }
  Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  bool Empty() const { return w <= 0.0f || h <= 0.0f; }
  Rect Intersect(const Rect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
  bool operator==(const Rect&) const = default;
};

/// Margins of a rectangle (padding, nine-slice borders, safe-area insets).
struct Insets {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
  bool operator==(const Insets&) const = default;
};

}  // namespace engine::ui
