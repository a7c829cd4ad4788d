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

  /// Re-copies every stat from the player manager (after equipment, attribute or magic
  /// changes). The creature fields arrive with the character; until then it counts the calls.
  void GetPlayerDate();
  /// Re-copies HP or MP and redraws their bars.
  void TongBuHP();
  void TongBuMP();
  int GetPlayerDateCount() const { return getPlayerDateCount; }
  int TongBuHPCount() const { return tongBuHPCount; }
  int TongBuMPCount() const { return tongBuMPCount; }

 private:
  int initCount = 0;
  int getPlayerDateCount = 0;
  int tongBuHPCount = 0;
  int tongBuMPCount = 0;
};
