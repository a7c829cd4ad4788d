#pragma once

#include "engine/Sprite.h"
#include "engine/Vec2.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

/// A Label with the drawing details. The text may carry inline colour tags
/// (`<color=#ff0000>12</color>`); the label's colour multiplies everything. In the world
/// the size is in world units; on screen (SetScreenAnchor) it is in pixels. A plain Label
/// draws too, centred, 6 units high, on the text layer.
class TextRenderer : public Label {
 public:
  enum class Align { Left, Center, Right };

  float FontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size > 0 ? size : 1; }
  bool Outline() const { return outline_; }
  void SetOutline(bool on) { outline_ = on; }
  Align Alignment() const { return align_; }
  void SetAlignment(Align a) { align_ = a; }
  int SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { sortingLayer_ = layer; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  /// Screen-space text: anchor as a fraction of the window (0,0 top-left), offset in pixels.
  void SetScreenAnchor(Vec2 anchor, Vec2 offsetPixels) {
    screen_ = true, anchor_ = anchor, offset_ = offsetPixels;
  }
  bool ScreenSpace() const { return screen_; }
  Vec2 Anchor() const { return anchor_; }
  Vec2 ScreenOffset() const { return offset_; }
  RenderPose& Pose() { return pose_; }
  const RenderPose& Pose() const { return pose_; }

 private:
  float fontSize_ = 6.0f;
  bool outline_ = true;
  Align align_ = Align::Center;
  int sortingLayer_ = sorting::kText;
  int sortingOrder_ = 0;
  bool screen_ = false;
  Vec2 anchor_;
  Vec2 offset_;
  RenderPose pose_;
};

}  // namespace engine
