#pragma once

#include <string>

#include "engine/Behaviour.h"

/// A pooled hit effect: shows for ChiXuTime seconds, then goes back to its pool.
class TeXiao : public engine::Behaviour {
 public:
  std::string PoolID;  ///< the pool it returns to: its effect name
  float ChiXuTime = 0.1f;

  /// Plays and schedules its return.
  void SetTX();
  void YinCang();
  int PlayCount() const { return playCount; }

 private:
  int playCount = 0;
};
