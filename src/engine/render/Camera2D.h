#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Vec2.h"

namespace engine {

/// An orthographic camera at its object's world position. OrthographicSize is half the
/// visible height in world units; the width follows the window's shape, so a resized window
/// shows more or less to the sides, never a stretched picture. The main camera draws to the
/// window; a camera with a target texture draws into that picture instead (the minimap),
/// which ScreenImage and sprites name as "@rt/<name>".
class Camera2D : public Behaviour {
 public:
  /// Shown again after a pause, a target picture is drawn afresh.
  void OnEnable() override { refreshPending_ = true; }
  float OrthographicSize() const { return orthoSize_; }
  void SetOrthographicSize(float halfHeight) {
    orthoSize_ = halfHeight > 0.01f ? halfHeight : 0.01f;
  }
  /// Whole pixels per world unit (nearest integer, at least 1) for crisp pixel art.
  bool PixelPerfect() const { return pixelPerfect_; }
  void SetPixelPerfect(bool on) { pixelPerfect_ = on; }
  Color Background() const { return background_; }
  void SetBackground(Color c) { background_ = c; }
  /// What the darkness leaves of the world outside every light (only while a light is on).
  Color Ambient() const { return ambient_; }
  void SetAmbient(Color c) { ambient_ = c; }
  /// Cameras draw in increasing depth; the main camera is the window camera of highest depth.
  int Depth() const { return depth_; }
  void SetDepth(int d) { depth_ = d; }
  bool DrawsText() const { return drawText_; }
  void SetDrawsText(bool on) { drawText_ = on; }
  bool DrawsLights() const { return drawLights_; }
  void SetDrawsLights(bool on) { drawLights_ = on; }
  /// Object layers (bit per layer index) whose sprites and texts this camera draws.
  uint32_t CullingMask() const { return cullingMask_; }
  void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
  bool Sees(int layer) const { return (cullingMask_ >> (layer & 31)) & 1u; }

  /// Renders into the named picture of width x height pixels instead of the window.
  void SetTargetTexture(std::string name, int width, int height) {
    target_ = std::move(name), targetW_ = width, targetH_ = height;
  }
  const std::string& TargetTexture() const { return target_; }
  int TargetWidth() const { return targetW_; }
  int TargetHeight() const { return targetH_; }

  /// A target picture is drawn again at most every `seconds` of unscaled time (0: every
  /// frame). Between refreshes it keeps what it showed: a minimap need not cost a second
  /// world drawing each frame. Entering a map, new bounds, a jump of the view or a request
  /// redraw it in the next drawn frame.
  void SetRefreshInterval(double seconds) { refreshInterval_ = seconds > 0 ? seconds : 0; }
  double RefreshInterval() const { return refreshInterval_; }
  void RequestRefresh() { refreshPending_ = true; }
  /// Whether a frame drawn at unscaled time `now` draws the w x h picture again.
  bool RefreshDue(double now, int w, int h) const;
  /// The device drew the w x h picture at unscaled time `now`.
  void Refreshed(double now, int w, int h);
  /// The view's middle in the picture as it will be shown at unscaled time `now`: where it
  /// was last drawn unless it is drawn again then.
  Vec2 PictureCenter(double now, int w, int h) const;

  /// Pixels per world unit for a view `viewHeight` pixels high.
  float Zoom(int viewHeight) const;
  /// World point to view pixels (y down) and back, for a view of w x h pixels.
  Vec2 WorldToScreen(Vec2 world, int w, int h) const;
  Vec2 ScreenToWorld(Vec2 pixel, int w, int h) const;
  /// The camera's position (its object's world position).
  Vec2 Center() const;
  /// Keeps the view inside the world box from `min` to `max` (a map's edges), so the picture
  /// stops at the edge instead of showing what lies beyond; along a side where the box is
  /// smaller than the view, the view is centred on the box.
  void SetBounds(Vec2 min, Vec2 max);
  void ClearBounds();
  bool HasBounds() const { return hasBounds_; }
  Vec2 BoundsMin() const { return boundsMin_; }
  Vec2 BoundsMax() const { return boundsMax_; }
  /// The middle of a view of w x h pixels: Center() kept inside the bounds. Drawing and the
  /// screen/world conversions use it.
  Vec2 ViewCenter(int w, int h) const;

 private:
  float orthoSize_ = 90.0f;
  bool pixelPerfect_ = false;
  Color background_ = Color::FromBytes(24, 20, 34);
  Color ambient_ = Color::FromBytes(26, 24, 48);
  int depth_ = 0;
  bool drawText_ = true;
  uint32_t cullingMask_ = ~0u;
  bool drawLights_ = true;
  bool hasBounds_ = false;
  Vec2 boundsMin_;
  Vec2 boundsMax_;
  double refreshInterval_ = 0;
  bool refreshPending_ = true;
  double refreshedAt_ = 0;
  Vec2 refreshedCenter_;
  std::string target_;
  int targetW_ = 0;
  int targetH_ = 0;
};

}  // namespace engine
