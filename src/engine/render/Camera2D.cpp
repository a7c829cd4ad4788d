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

Vec2 Camera2D::WorldToScreen(Vec2 world, int w, int h) const {
  const float z = Zoom(h);
  const Vec2 c = Center();
  return {(world.x - c.x) * z + w * 0.5f, h * 0.5f - (world.y - c.y) * z};
}

Vec2 Camera2D::ScreenToWorld(Vec2 pixel, int w, int h) const {
  const float z = Zoom(h);
  const Vec2 c = Center();
  return {(pixel.x - w * 0.5f) / z + c.x, (h * 0.5f - pixel.y) / z + c.y};
}

}  // namespace engine
