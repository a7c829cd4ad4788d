#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Camera2D;
class ScreenImage;
}  // namespace engine

/// The minimap: a second camera, high above the character, rendered into the picture
/// "@rt/MiniMap" of RT_X x RT_Y pixels, shown in a corner of the screen. Lights and texts
/// stay out of it so the whole surroundings read at a glance.
class MiNiMapRanderTexture : public engine::Behaviour {
 public:
  static constexpr const char* kTexture = "MiniMap";
  /// The picture "@rt/MiniMap" as sprites and screen images name it.
  static std::string TexturePath() { return std::string("@rt/") + kTexture; }

  int RT_X = 192;
  int RT_Y = 192;
  /// Half the height the minimap shows, in world units.
  float ViewSize = 320.0f;
  /// The camera; made (following the main camera controller) when not set.
  engine::Ref<engine::Camera2D> cam;
  /// The picture on screen; made in the top-right corner when not set, unless the HUD shows
  /// the picture in a frame of its own (ownImage false).
  engine::Ref<engine::ScreenImage> rawImage;
  bool ownImage = true;

  void Start() override;

 private:
  void MakeCamera();
  void MakeImage();
};
