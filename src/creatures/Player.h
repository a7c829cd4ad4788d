#pragma once

#include "engine/Behaviour.h"

/// The player character in the world. It lives in the start scene, hidden while a map loads.
class Player : public engine::Behaviour {
 public:
  static Player* Instance();
  void Awake() override;
  void OnDestroy() override;

  /// Prepares the character on entering a map.
  void Init();
  int InitCount() const { return initCount; }

 private:
  int initCount = 0;
};
