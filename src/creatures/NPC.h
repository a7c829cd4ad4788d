#pragma once

#include <cstdint>

#include "engine/Behaviour.h"

/// An NPC standing in a map, placed by the map with its NPC id. The map's scene manager
/// registers it; its data, markers and proximity come with the living world.
class NPC : public engine::Behaviour {
 public:
  int32_t id = 0;

  /// Recomputes the quest marker.
  void GengXinZhuangTai() { ++refreshCount; }
  int RefreshCount() const { return refreshCount; }

 private:
  int refreshCount = 0;
};
