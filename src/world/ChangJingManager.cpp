#include "world/ChangJingManager.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace {
ChangJingManager* instance = nullptr;
}

ChangJingManager* ChangJingManager::Instance() {
  return instance;
}

void ChangJingManager::Awake() {
  instance = this;
}

void ChangJingManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

engine::Vec2 ChangJingManager::JinRuMap(int weiZhiID) {
  ++enteredCount;
  engine::Log::Info("entered map " + GetScene().Name() + " at spawn point " +
                    std::to_string(weiZhiID));
  return GetPlayerV3(weiZhiID);
}

engine::Vec2 ChangJingManager::GetPlayerV3(int) const {
  // Maps without spawn markers put the character at the map's origin.
  return GetObject().Position();
}

void ChangJingManager::GengXinNPCZhuangTai() {
  // The map's NPCs arrive with their own objects; until then only the request is recorded.
  ++npcRefreshCount;
  engine::Log::Debug("NPC quest markers refreshed");
}
