/*
 * Holds one additive scene load at a time: LoadScene asks for the old scene's unload and stores
 * the new operation, and Update polls it and hands its progress to the stored callback.
 */
#include "core/LoadSceneManager.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {
LoadSceneManager* instance = nullptr;
}

LoadSceneManager* LoadSceneManager::Instance() {
  return instance;
}

void LoadSceneManager::Awake() {
  instance = this;
}

// The check keeps a newer registered object in place when an older one is destroyed after it.
void LoadSceneManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void LoadSceneManager::LoadScene(const std::string& sceneName, std::function<void(float)> action) {
  if (!dangQianSceneName.empty()) XieZaiScene(dangQianSceneName);
  dangQianSceneName = sceneName;
  currentAction = std::move(action);
  operation = GetRuntime().Loader().LoadAdditiveAsync(sceneName);
  if (!operation) engine::Log::Error("no scene named " + sceneName);
}

void LoadSceneManager::XieZaiScene(const std::string& sceneName) {
  GetRuntime().Loader().UnloadAsync(sceneName);
}

void LoadSceneManager::Update(float) {
  if (!operation) return;
  // A cancelled load is dropped without a call, so its callback never sees 1.
  if (operation->IsCancelled()) {
    operation.reset();
    return;
  }
  const float progress = operation->Progress();
  // Forget the load before reporting 1, and call a copy: the callback may start the next load.
  if (progress >= 1.0f) operation.reset();
  if (auto action = currentAction) action(progress);
}
