#pragma once

#include <optional>

#include "creatures/CreatureViews.h"
#include "engine/Behaviour.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Vec2.h"

namespace engine {
class Camera2D;
class Light2D;
}  // namespace engine

/// The camera controller of the start scene: follows the character smoothly, carries the
/// ring of light of the character's view radius (the darkness mask) and shakes when the
/// character is hit. The camera itself is the "Main Camera" child, so a shake moves the
/// picture without moving the light ring or the follow point.
class CameraFollw : public engine::Behaviour, public IPlayerCamera {
 public:
  /// Half the visible height in world units: a few tiles around the character on a phone.
  /// 72 gives whole pixels per unit on a 720-line screen; whole-number zooms keep the pixel
  /// art crisp and let the software renderer copy pictures unscaled.
  static constexpr float kOrthographicSize = 72.0f;
  /// The soft edge of the light ring, in world units.
  static constexpr float kSoftEdge = 30.0f;
  /// How far the camera stands back (0 near, 1 middle, 2 far): the visible height grows by
  /// these factors (72, 90 and 120 units: whole zooms on a 720-line screen), and the light
  /// ring and the minimap's view grow with it, so a wide screen shows more of the world.
  static constexpr float kJuLiScales[] = {1.0f, 1.25f, 120.0f / 72.0f};
  static constexpr int kJuLiCount = 3;

  static CameraFollw* Instance();
  void Awake() override;
  /// Without a target set, follows the object tagged "Player".
  void Start() override;
  void OnDestroy() override;
  void LateUpdate(float dt) override;

  /// The followed object (the character). Its interpolated position is followed when it
  /// moves in fixed steps, so the camera glides at any refresh rate.
  engine::Ref<engine::Object> Target;
  /// Fraction of the remaining distance covered per frame (clamped to 0..1 when used).
  float Smoothing = 0.15f;

  void SetFollowObject(engine::Object* target) { Target = engine::Ref<engine::Object>(target); }

  /// Switches the darkness mask (both lights) on or off.
  void OpenCloseZheZhao(bool b);
  bool IsZheZhaoOpen() const { return zheZhaoOpen; }
  /// Sets the light ring to the view radius `fanWei`: outer `fanWei`, inner 30 less (0 when
  /// the radius is 30 or less). The same radius again leaves the light untouched.
  void SetZheZhaoSize(float fanWei) override;
  float ZheZhaoSize() const { return zheZhaoSize; }
  /// The camera distance (clamped to 0..2); takes effect at once.
  void SetJuLi(int juLi);
  int JuLi() const { return juLi; }
  float JuLiScale() const { return kJuLiScales[juLi]; }
  /// What the darkness leaves of the map outside the light (brighter in town).
  void SetAmbient(engine::Color c);

  /// Keeps the view of every camera riding on the controller (the main one and the
  /// minimap's) inside the map from (0, 0) to `size`, so none shows the void past its edge.
  void SetMapBounds(engine::Vec2 size);
  void ClearMapBounds();
  /// Gives `camera` the map's bounds now (a camera made after the map was entered).
  void KeepInMap(engine::Camera2D& camera) const;

  /// A short fading shake of the camera, then back to rest.
  void Shake() override;
  /// The camera back at its rest position.
  void CameraFuYuan();

  engine::Camera2D* MainCamera() const;
  engine::Light2D* GetLight2D() const;
  engine::Light2D* GetLight2D_02() const;

 private:
  engine::Vec2 FollowPoint() const;
  void ApplyLight();

  engine::Ref<engine::Object> mainCamera;
  engine::Ref<engine::Object> light2D;
  engine::Ref<engine::Object> light2D_02;
  engine::TweenHandle shakeTween;
  float zheZhaoSize = 0.0f;
  bool zheZhaoOpen = false;
  int juLi = 0;
  std::optional<engine::Vec2> mapSize;
};
