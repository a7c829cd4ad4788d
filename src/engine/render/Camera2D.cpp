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
