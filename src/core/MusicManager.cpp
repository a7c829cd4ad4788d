#include "core/MusicManager.h"

namespace {
MusicManager* instance = nullptr;
}

MusicManager* MusicManager::Instance() {
  return instance;
}

void MusicManager::Awake() {
  instance = this;
}

void MusicManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}
