#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/SceneLoader.h"

/// Loads one map scene at a time on top of the persistent start scene. It lives in the start
/// scene and registers itself as Instance when created.
class LoadSceneManager : public engine::Behaviour {
 public:
  static LoadSceneManager* Instance();

  void Awake() override;
  void OnDestroy() override;
  /// While a load is in progress: report its progress; once it reached 1, forget the load.
  /// The callback thus sees a rising series and exactly one call with 1.
  void Update(float dt) override;

  /// Unloads the map scene loaded now (if any) and loads `sceneName` additively.
  void LoadScene(const std::string& sceneName, std::function<void(float)> action);
  /// Starts an asynchronous unload of that scene.
  void XieZaiScene(const std::string& sceneName);

  const std::string& DangQianSceneName() const { return dangQianSceneName; }
  bool IsLoading() const { return operation != nullptr; }

 private:
  std::string dangQianSceneName;
  std::function<void(float)> currentAction;
  engine::SceneOperationHandle operation;
};
