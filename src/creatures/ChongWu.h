#pragma once

#include "engine/Behaviour.h"
#include "engine/Vec2.h"

/// The character's pet.
class ChongWu : public engine::Behaviour {
 public:
  static ChongWu* Instance();
  void Awake() override;
  void OnDestroy() override;

  /// Puts the pet at `position` (beside the character, after a map load).
  void ChuShiHuaZuoBiao(engine::Vec2 position);
};
