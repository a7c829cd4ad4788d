#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Sprite;
}

/// Draws the character's layer stack: put it on the object whose "PlayerGO" child holds the
/// layers (head, body, hands, feet, hair, helmet, weapons, wings, mount, eyes). It places
/// each layer where the character rig says, in rig order, adds the soft shadow, keeps the
/// stack sorting as one piece by the character's feet, turns every layer with the facing of
/// the object's own sprite, shows that sprite's hit flash and frost or poison tint on every
/// layer, and steps the feet and bobs the body while `IsMoving` says so.
class PlayerXingXiangView : public engine::Behaviour {
 public:
  /// Seconds of one walking step cycle.
  static constexpr float kStepPeriod = 0.36f;

  /// Asked each frame whether the character walks (its "IsMove" flag); unset = standing.
  std::function<bool()> IsMoving;

  void Start() override;
  void LateUpdate(float dt) override;

  /// The layer objects found and placed, in rig order (for tests and tools).
  std::vector<std::string> LayerNames() const;

 private:
  struct Layer {
    engine::Ref<engine::Sprite> sprite;
    std::string rigName;
    float x = 0, y = 0;
  };
  void Place();
  std::vector<Layer> layers;
  float walkTime = 0.0f;
  bool placed = false;
};
