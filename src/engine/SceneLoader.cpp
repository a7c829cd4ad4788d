/*
 * Spreads scene loads and unloads over frames. A load runs its builder at once to collect steps,
 * then waits in a queue where Advance works on the front entry, one step per call, until the scene
 * goes live. An unload marks the scene, destroys its root objects and waits for FinishUnloads to
 * remove it. Callers share the operation object and follow it by polling.
 */
#include "engine/SceneLoader.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace engine {

SceneLoader::SceneLoader(Runtime& runtime) : runtime_(&runtime) {}

SceneLoader::~SceneLoader() = default;

void SceneLoader::Register(std::string name, SceneBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool SceneLoader::IsRegistered(const std::string& name) const {
  return builders_.count(name) != 0;
}

SceneOperationHandle SceneLoader::LoadAdditiveAsync(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    Log::Error("scene loader: no scene named \"" + name + "\"");
    return nullptr;
  }
  Scene& scene = runtime_->CreateScene(name, Scene::State::Loading);
  SceneBuild build(scene);
  {
    Runtime::BuildScope scope(*runtime_);
    it->second(build);
  }
  Load load;
  load.op = std::make_shared<SceneOperation>();
  load.op->sceneName_ = name;
  load.scene = &scene;
  load.steps = std::move(build.steps_);
  loads_.push_back(std::move(load));
  return loads_.back().op;
}

SceneOperationHandle SceneLoader::UnloadAsync(const std::string& name) {
  Scene* target = nullptr;
  for (Scene* s : runtime_->AllScenes()) {
    // Skipping scenes already unloading lets a second call with the same name reach the next
    // instance.
    if (s->Name() == name && !s->IsPersistent() && s->GetState() != Scene::State::Unloading) {
      target = s;
      break;
    }
  }
  if (!target) {
    Log::Warning("scene loader: cannot unload \"" + name + "\": not loaded");
    return nullptr;
  }
  auto pending =
      std::find_if(loads_.begin(), loads_.end(), [&](const Load& l) { return l.scene == target; });
  // Dropping the pending load keeps Advance from running steps on a scene about to be removed. Its
  // handle ends both done and cancelled.
  if (pending != loads_.end()) {
    pending->op->cancelled_ = true;
    pending->op->done_ = true;
    loads_.erase(pending);
  }
  target->state_ = Scene::State::Unloading;
  runtime_->InvalidateAllQueries();
  for (Object* o : target->RootObjects()) o->Destroy();
  Unload unload;
  unload.op = std::make_shared<SceneOperation>();
  unload.op->sceneName_ = name;
  unload.scene = target;
  unloads_.push_back(unload);
  return unload.op;
}

void SceneLoader::Advance() {
  if (loads_.empty()) return;
  Load& load = loads_.front();
  if (load.next < load.steps.size()) {
    Runtime::BuildScope scope(*runtime_);
    // Move the step out first: it may start or cancel loads and so move `loads_`.
    auto step = std::move(load.steps[load.next]);
    Scene* scene = load.scene;
    ++load.next;
    step(*scene);
  }
  // The step may have unloaded its own scene, so the front is looked up again instead of reusing
  // `load`.
  if (loads_.empty()) return;
  Load& current = loads_.front();
  const size_t total = current.steps.size();
  if (current.next < total) {
    // With 4 steps the first call leaves 0.25 and the third 0.75; the fourth falls through to
    // completion. A load without steps completes on its first turn.
    current.op->progress_ = static_cast<float>(current.next) / static_cast<float>(total);
    return;
  }
  // Last step done: the scene goes live in this frame.
  std::shared_ptr<SceneOperation> op = current.op;
  Scene* scene = current.scene;
  loads_.pop_front();
  scene->state_ = Scene::State::Loaded;
  runtime_->InvalidateAllQueries();
  runtime_->FlushAwake();
  op->progress_ = 1.0f;
  op->done_ = true;
}

void SceneLoader::FinishUnloads() {
  while (!unloads_.empty()) {
    // Taking the list as a batch lets an unload requested during removal land in the emptied list,
    // where the next pass picks it up.
    std::vector<Unload> batch = std::move(unloads_);
    unloads_.clear();
    for (Unload& u : batch) {
      runtime_->RemoveScene(u.scene);
      u.op->progress_ = 1.0f;
      u.op->done_ = true;
    }
  }
}

}  // namespace engine
