#pragma once

#include "engine/Behaviour.h"

/// Music and sound. It lives in the start scene and registers itself as Instance when
/// created; playing arrives with the audio backend.
class MusicManager : public engine::Behaviour {
 public:
  static MusicManager* Instance();
  void Awake() override;
  void OnDestroy() override;
};
