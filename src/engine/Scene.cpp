/*
 * Keeps a scene's objects in one owning list and answers lookups by walking it from the front, so
 * the earliest entry wins. New objects are appended here; an object that changes scene leaves
 * through Release and enters another through Adopt. Lookups hand out raw pointers, which last only
 * as long as some scene owns the object.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Runtime.h"

namespace engine {

Scene::Scene(Runtime& runtime, std::string name, bool persistent, State state)
    : runtime_(&runtime), name_(std::move(name)), persistent_(persistent), state_(state) {}

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string name, Object* parent) {
  // A child must live in its parent's scene, so a parent from elsewhere redirects the call there;
  // the second call finds a match and goes no further.
  if (parent && parent->scene_ != this)
    return parent->scene_->CreateObject(std::move(name), parent);
  objects_.push_back(std::unique_ptr<Object>(new Object(*this, std::move(name))));
  Object* o = objects_.back().get();
  if (parent) {
    o->parent_ = parent;
    parent->children_.push_back(o);
    o->activeInHierarchy_ = parent->activeInHierarchy_;
  }
  return *o;
}

std::vector<Object*> Scene::Objects() const {
  std::vector<Object*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_) out.push_back(o.get());
  return out;
}

std::vector<Object*> Scene::RootObjects() const {
  std::vector<Object*> out;
  for (auto& o : objects_) {
    if (!o->parent_) out.push_back(o.get());
  }
  return out;
}

Object* Scene::Find(std::string_view name, bool includeInactive) const {
  for (auto& o : objects_) {
    if (o->IsDestroying() || (!includeInactive && !o->ActiveInHierarchy())) continue;
    if (o->Name() == name) return o.get();
  }
  return nullptr;
}

std::vector<Object*> Scene::FindWithTag(std::string_view tag, bool includeInactive) const {
  std::vector<Object*> out;
  for (auto& o : objects_) {
    if (o->IsDestroying() || (!includeInactive && !o->ActiveInHierarchy())) continue;
    if (o->Tag() == tag) out.push_back(o.get());
  }
  return out;
}

std::unique_ptr<Object> Scene::Release(Object* object) {
  auto it = std::find_if(objects_.begin(), objects_.end(),
                         [&](const std::unique_ptr<Object>& o) { return o.get() == object; });
  if (it == objects_.end()) return nullptr;
  // Ownership moves out before the erase, which would otherwise destroy the object.
  std::unique_ptr<Object> out = std::move(*it);
  objects_.erase(it);
  runtime_->InvalidateAllQueries();  // the object changes scene: the lists change order
  return out;
}

void Scene::Adopt(std::unique_ptr<Object> object) {
  // Appends, so an object that moves in is listed after the ones already here, whatever its age.
  objects_.push_back(std::move(object));
}

}  // namespace engine
