#include "engine/render/Camera2D.h"

#include <cmath>

namespace engine {

float Camera2D::Zoom(int viewHeight) const {
  const float z = static_cast<float>(viewHeight) / (2.0f * orthoSize_);
  if (!pixelPerfect_) return z;
  return z < 1.0f ? z : std::round(z);
}

Vec2 Camera2D::Center() const {
  return GetObject().Position();
}

namespace {

// One side of the view: inside [lo, hi] when the view fits, else centred on it.
float Kept(float c, float half, float lo, float hi) {
  if (hi - lo <= 2 * half) return (lo + hi) * 0.5f;
  return std::fmin(std::fmax(c, lo + half), hi - half);
}

}  // namespace

Vec2 Camera2D::ViewCenter(int w, int h) const {
  const Vec2 c = Center();
  if (!hasBounds_ || w <= 0 || h <= 0) return c;
  const float z = Zoom(h);
  return {Kept(c.x, w * 0.5f / z, boundsMin_.x, boundsMax_.x),
          Kept(c.y, h * 0.5f / z, boundsMin_.y, boundsMax_.y)};
}

void Camera2D::SetBounds(Vec2 min, Vec2 max) {
  if (!hasBounds_ || min != boundsMin_ || max != boundsMax_) refreshPending_ = true;
  hasBounds_ = true, boundsMin_ = min, boundsMax_ = max;
}

void Camera2D::ClearBounds() {
  if (hasBounds_) refreshPending_ = true;
  hasBounds_ = false;
}

bool Camera2D::RefreshDue(double now, int w, int h) const {
  if (refreshPending_ || refreshInterval_ <= 0 || now < refreshedAt_) return true;
  // A slack below a microsecond: frames of 1/60 s add up to 1/12 s give or take rounding.
  if (now - refreshedAt_ >= refreshInterval_ - 1e-6) return true;
  // A view that jumped (a teleport, a new spawn point) shows another place at once.
  const Vec2 d = ViewCenter(w, h) - refreshedCenter_;
  return d.x * d.x + d.y * d.y > orthoSize_ * orthoSize_ * 0.25f;
}

void Camera2D::Refreshed(double now, int w, int h) {
  refreshPending_ = false;
  refreshedAt_ = now;
  refreshedCenter_ = ViewCenter(w, h);
}

Vec2 Camera2D::PictureCenter(double now, int w, int h) const {
  return RefreshDue(now, w, h) ? ViewCenter(w, h) : refreshedCenter_;
}

Vec2 Camera2D::WorldToScreen(Vec2 world, int w, int h) const {
  const float z = Zoom(h);
  const Vec2 c = ViewCenter(w, h);
  return {(world.x - c.x) * z + w * 0.5f, h * 0.5f - (world.y - c.y) * z};
}

Vec2 Camera2D::ScreenToWorld(Vec2 pixel, int w, int h) const {
  const float z = Zoom(h);
  const Vec2 c = ViewCenter(w, h);
  return {(pixel.x - w * 0.5f) / z + c.x, (h * 0.5f - pixel.y) / z + c.y};
}

}  // namespace engine
