#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Vec2.h"

namespace engine {

/// A picture drawn over the world in window pixels (the on-screen joystick, the minimap
/// picture): anchored at a fraction of the window, offset and sized in pixels. The path may
/// name a render texture ("@rt/<name>", see Camera2D::SetTargetTexture).
class ScreenImage : public Behaviour {
 public:
  std::string path;
  Vec2 anchor;              ///< 0,0 top-left .. 1,1 bottom-right of the window
  Vec2 pivot{0.5f, 0.5f};   ///< fraction of the picture placed at the anchor
  Vec2 offset;              ///< pixels, y down
  Vec2 size{64.0f, 64.0f};  ///< pixels
  Color color = Color::White();
  int order = 0;
  bool visible = true;
};

}  // namespace engine
