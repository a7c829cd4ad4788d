#include "player/PlayerManager.h"

#include <memory>

#include "engine/Log.h"

namespace {
std::unique_ptr<PlayerManager> instance;
}

PlayerManager& PlayerManager::Instance() {
  if (!instance) instance = std::make_unique<PlayerManager>();
  return *instance;
}

void PlayerManager::ResetInstance() {
  instance.reset();
}

void PlayerManager::Init() {
  initialised = true;
  engine::Log::Info("character state ready");
}
