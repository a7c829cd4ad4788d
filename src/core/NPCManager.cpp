/*
 * Creates the single object on first use; after ResetInstance the next call makes a new one.
 */
#include "core/NPCManager.h"

#include <memory>

namespace {
std::unique_ptr<NPCManager> instance;
}

NPCManager& NPCManager::Instance() {
  if (!instance) instance = std::make_unique<NPCManager>();
  return *instance;
}

void NPCManager::ResetInstance() {
  instance.reset();
}
