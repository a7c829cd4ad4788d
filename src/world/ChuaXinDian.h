#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "world/ChuanSongDian.h"
#include "world/MapFile.h"

/// A spawn marker placed in a map: registers its position with the map's scene manager by
/// its kind when it starts (before the map is entered).
class ChuaXinDian : public engine::Behaviour {
 public:
  ShuaXinDianLeiXing leiXing = ShuaXinDianLeiXing::GuaiWu;
  int32_t ID = 0;
  void Start() override;
};

/// A periodic spawner: every MinCD to MaxCD seconds it makes a copy of its template at its
/// position, the first on its first frame, while CanSpawn.
class Spawn : public engine::Behaviour {
 public:
  std::string SpawnObjectPre;
  float MinCD = 1.0f;
  float MaxCD = 2.0f;
  bool CanSpawn = true;
  void Update(float dt) override;
  void StartSpawn() { CanSpawn = true; }
  void StopSpawn() { CanSpawn = false; }

 private:
  float timer = 0.0f;
};
