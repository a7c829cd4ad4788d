#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Runtime;
class Scene;

/// Collects the steps that build one scene; a loader runs one step per frame.
class SceneBuild {
 public:
  explicit SceneBuild(Scene& scene) : scene_(&scene) {}
  /// Adds a build step; steps run in order, one per frame.
  void Step(std::function<void(Scene&)> step) { steps_.push_back(std::move(step)); }
  Scene& Target() const { return *scene_; }

 private:
  friend class SceneLoader;
  Scene* scene_;
  std::vector<std::function<void(Scene&)>> steps_;
};

/// A scene builder: declares the steps that create the scene's objects.
using SceneBuilder = std::function<void(SceneBuild&)>;

/// The state of one asynchronous load or unload, observed by polling.
class SceneOperation {
 public:
  const std::string& SceneName() const { return sceneName_; }
  /// 0 when started, rising with each build step, exactly 1 once the scene is live.
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  /// The operation was dropped (the scene was unloaded before it finished loading).
  bool IsCancelled() const { return cancelled_; }

 private:
  friend class SceneLoader;
  std::string sceneName_;
  float progress_ = 0.0f;
  bool done_ = false;
  bool cancelled_ = false;
};

using SceneOperationHandle = std::shared_ptr<const SceneOperation>;

/// Loads scenes additively and asynchronously by name from a registry of builders, and
/// unloads them. Owned by the Runtime, advanced once per frame before the update hooks.
class SceneLoader {
 public:
  explicit SceneLoader(Runtime& runtime);
  ~SceneLoader();

  /// Registers (or replaces) the builder of a scene name.
  void Register(std::string name, SceneBuilder builder);
  bool IsRegistered(const std::string& name) const;

  /// Starts loading a new instance of the named scene next to the loaded ones. Its objects
  /// appear (Awake, OnEnable) when the last step has run, in the same frame the operation
  /// reaches 1. An unknown name logs an error and returns nullptr.
  SceneOperationHandle LoadAdditiveAsync(const std::string& name);
  /// Unloads the first loaded (or loading) scene of that name: its objects are destroyed at
  /// the end of the frame, when the operation completes. Unknown or persistent: nullptr.
  SceneOperationHandle UnloadAsync(const std::string& name);
  /// True while any load is unfinished.
  bool IsLoading() const { return !loads_.empty(); }

  /// Runs the next build step of the oldest pending load (the Runtime calls this).
  void Advance();
  /// Completes the unloads requested so far (the Runtime calls this after destroying).
  void FinishUnloads();

 private:
  struct Load {
    std::shared_ptr<SceneOperation> op;
    Scene* scene = nullptr;
    std::vector<std::function<void(Scene&)>> steps;
    size_t next = 0;
  };
  struct Unload {
    std::shared_ptr<SceneOperation> op;
    Scene* scene = nullptr;
  };

  Runtime* runtime_;
  std::map<std::string, SceneBuilder> builders_;
  std::deque<Load> loads_;
  std::vector<Unload> unloads_;
};

}  // namespace engine
