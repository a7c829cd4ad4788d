#include "quests/QuestDataManager.h"

#include <memory>

#include "engine/Log.h"

namespace {
std::unique_ptr<QuestDataManager> instance;
}

QuestDataManager& QuestDataManager::Instance() {
  if (!instance) instance = std::make_unique<QuestDataManager>();
  return *instance;
}

void QuestDataManager::ResetInstance() {
  instance.reset();
}

void QuestDataManager::Init() {
  initialised = true;
  engine::Log::Info("quests ready");
}
