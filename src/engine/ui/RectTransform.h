#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LayoutElement;
class LayoutGroup;
class RectMask;
class Selectable;
class Text;

/// The UI components of one object, found once and again only when its components change;
/// each single one is the first of its kind, as GetComponent finds it.
struct UiParts {
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  RectMask* mask = nullptr;
  Selectable* selectable = nullptr;
  ContentSizeFitter* fitter = nullptr;
  LayoutElement* element = nullptr;
  Text* text = nullptr;
  std::vector<LayoutGroup*> layouts;
  std::vector<Graphic*> graphics;
};

/// The rectangle of a UI object inside its parent's. Anchors are fractions of the parent's
/// rectangle (equal anchors pin a point, different ones stretch); the pivot is the fraction
/// of this rectangle that sits at the anchored position; sizeDelta is the size beyond the
/// anchors' span (the plain size when the anchors meet). The anchored position is the
/// object's local position and the scale its local scale, so the engine's tweens move and
/// scale UI objects as they do world objects. Children draw in sibling order, the last on
/// top. Layout writes the results (window pixels, y up) once per frame.
class RectTransform : public Behaviour, public PoseTarget {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100.0f, 100.0f};
  /// Stays inside the parent's rectangle: when it is larger (a big window at a large UI
  /// scale on a small screen) it is drawn smaller by its own factor, its layout inside
  /// unchanged, and moved back in where its position would push it out.
  bool keepInsideParent = false;

  Vec2 AnchoredPosition() const { return GetObject().LocalPosition(); }
  void SetAnchoredPosition(Vec2 p) { GetObject().SetLocalPosition(p); }
  void SetAnchors(Vec2 min, Vec2 max) { anchorMin = min, anchorMax = max; }
  /// Pins the rectangle at one anchor point with the given pivot, position and size.
  void Place(Vec2 anchor, Vec2 pivotIn, Vec2 position, Vec2 size);
  /// Fills the parent, inset by the margins.
  void Stretch(Insets inset = {});
  /// The size with the current anchors (the last layout's when they stretch).
  Vec2 Size() const {
    return {anchorMin.x == anchorMax.x ? sizeDelta.x : size_.x,
            anchorMin.y == anchorMax.y ? sizeDelta.y : size_.y};
  }
  void SetSize(Vec2 size) { sizeDelta = size; }

  /// Results of the last layout: the rectangle in window pixels (scaled, y up), the
  /// product of the scales from the canvas down, the opacity and the clip rectangle.
  const Rect& WorldRect() const { return world_; }
  Vec2 WorldScale() const { return scale_; }
  float Alpha() const { return alpha_; }
  const Rect& Clip() const { return clip_; }
  bool Clipped() const { return clipped_; }

  /// The object's UI components (cached; layout and drawing read them every frame).
  const UiParts& Parts();

  RenderPose& AnimPose() override { return pose_; }
  const RenderPose& Pose() const { return pose_; }

 private:
  friend class Layout;
  /// Layout, once this rectangle is placed: shrinks and moves it into `parent`'s.
  void KeepInside(const RectTransform& parent);

  Vec2 size_{100.0f, 100.0f};
  Vec2 origin_;  // the pivot in window pixels
  Rect world_;
  Vec2 scale_ = Vec2::One();
  float alpha_ = 1.0f;
  Rect clip_;
  bool clipped_ = false;
  RenderPose pose_;
  UiParts parts_;
  uint32_t partsVersion_ = ~0u;
};

/// The RectTransform of an object, added when missing.
RectTransform& RectOf(Object& o);

}  // namespace engine::ui
