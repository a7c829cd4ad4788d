#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace engine {

class Runtime;

/// A set of objects loaded and unloaded together: the persistent start scene, or a map
/// scene loaded additively by the SceneLoader. The scene owns its objects.
class Scene {
 public:
  enum class State { Loading, Loaded, Unloading };

  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  State GetState() const { return state_; }
  bool IsLoaded() const { return state_ == State::Loaded; }
  /// The start scene is never unloaded.
  bool IsPersistent() const { return persistent_; }
  Runtime& GetRuntime() const { return *runtime_; }

  /// Creates an empty object, a root of this scene or a child of `parent` (which then decides
  /// the scene).
  Object& CreateObject(std::string name, Object* parent = nullptr);

  /// Every object of the scene, in creation order (includes inactive ones and ones being
  /// destroyed this frame).
  std::vector<Object*> Objects() const;
  std::vector<Object*> RootObjects() const;
  /// The first object of that name; inactive ones only when asked.
  Object* Find(std::string_view name, bool includeInactive = false) const;
  std::vector<Object*> FindWithTag(std::string_view tag, bool includeInactive = false) const;
  /// Every component of type T on this scene's objects.
  template <typename T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> out;
    for (auto& o : objects_) {
      if (o->IsDestroying() || (!includeInactive && !o->ActiveInHierarchy())) continue;
      for (T* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }

 private:
  friend class Object;
  friend class Runtime;
  friend class SceneLoader;
  Scene(Runtime& runtime, std::string name, bool persistent, State state);

  std::unique_ptr<Object> Release(Object* object);
  void Adopt(std::unique_ptr<Object> object);

  Runtime* runtime_;
  std::string name_;
  bool persistent_;
  State state_;
  std::vector<std::unique_ptr<Object>> objects_;
};

}  // namespace engine
