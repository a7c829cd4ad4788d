#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

/// How a canvas maps its reference resolution onto the window.
enum class ScaleMode {
  MatchWidthOrHeight,  ///< blend (in log space) between fitting the width and the height
  Expand,              ///< the whole reference stays visible: the canvas grows on one axis
  Shrink,              ///< the reference covers the window: the canvas shrinks on one axis
};

/// The scale and size a canvas gets for a window.
struct CanvasMetrics {
  float scale = 1.0f;  ///< window pixels per canvas unit
  Rect area;           ///< the safe area in window pixels (y up)
  Vec2 size;           ///< the canvas in its own units
};

/// The root of a UI tree, drawn over the world in screen space. The reference resolution is
/// scaled to the window inside its safe area, times the player's UI-scale preference
/// (UiSystem::SetUiScale). Canvases draw by sort order, then in the order they were made.
class Canvas : public Behaviour {
 public:
  Vec2 referenceResolution{1920.0f, 1080.0f};
  ScaleMode scaleMode = ScaleMode::Expand;
  float matchWidthOrHeight = 0.5f;  ///< 0 width .. 1 height (MatchWidthOrHeight only)
  int sortOrder = 0;

  /// The scale and size for a window of w x h pixels with those safe-area insets.
  CanvasMetrics Compute(float w, float h, float uiScale, Insets safeArea) const;
  /// The last layout's metrics.
  const CanvasMetrics& Metrics() const { return metrics_; }

  void Awake() override;
  void OnDestroy() override;
  int Sequence() const { return sequence_; }

 private:
  friend class Layout;
  CanvasMetrics metrics_;
  int sequence_ = 0;
};

/// Fades and switches off a subtree: its alpha multiplies the opacity of everything below,
/// and it can make the subtree deaf to the pointer or not interactable.
class CanvasGroup : public Behaviour {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// Clips what is drawn below it (and what the pointer can reach) to its rectangle.
class RectMask : public Behaviour {};

}  // namespace engine::ui
