#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine {
class Camera2D;
class ScreenImage;
}  // namespace engine

/// The minimap: a second camera, high above the character, rendered into the picture
/// "@rt/MiniMap" of RT_X x RT_Y pixels, shown in a corner of the screen. Lights and texts
/// stay out of it so the whole surroundings read at a glance. Like the main view it stops
/// at the map's edge, so near a border the character's mark leaves the picture's middle.
class MiNiMapRanderTexture : public engine::Behaviour {
 public:
  static constexpr const char* kTexture = "MiniMap";
  /// The picture "@rt/MiniMap" as sprites and screen images name it.
  static std::string TexturePath() { return std::string("@rt/") + kTexture; }

  int RT_X = 192;
  int RT_Y = 192;
  /// Half the height the minimap shows at the near camera distance, in world units (more at
  /// the middle and far ones).
  float ViewSize = 320.0f;
  /// How often the picture is drawn again, in unscaled seconds: twelve times a second reads
  /// as live on a map this small and spares drawing the map a second time every frame.
  double RefreshSeconds = 1.0 / 12.0;
  /// The camera; made (following the main camera controller) when not set.
  engine::Ref<engine::Camera2D> cam;
  /// The picture on screen; made in the top-right corner when not set, unless the HUD shows
  /// the picture in a frame of its own (ownImage false).
  engine::Ref<engine::ScreenImage> rawImage;
  bool ownImage = true;

  void Start() override;
  /// Its camera draws only while the minimap is up (a hidden HUD hides it).
  void OnEnable() override;
  void OnDisable() override;
  /// Moves its own picture's mark to the character.
  void LateUpdate(float dt) override;

  /// Where the character is in the picture shown this frame, from its middle, in fractions
  /// of the picture's size (-0.5 .. 0.5 each way, y up): the mark's place. Between refreshes
  /// the mark moves over the picture as it was last drawn.
  engine::Vec2 MarkOffset() const;

 private:
  void MakeCamera();
  void MakeImage();

  engine::Ref<engine::ScreenImage> mark;
};
