/*
 * Keeps a tree of scene nodes in step as nodes are switched, moved or given components. World
 * transforms are worked out on demand by recursing through the parents, so changing a local value
 * needs no update below it. The active state is cached per node instead, so SetActive and
 * SetParent both end in RefreshActive, which passes changes down and reports the affected
 * components to the runtime.
 */
#include "engine/Object.h"

#include "engine/Behaviour.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace engine {

Object::Object(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), token_(std::make_shared<LifeToken>()) {}

Object::~Object() {
  // Holders share the token, so it outlives the object and they can still read the flag.
  token_->alive = false;
}

Runtime& Object::GetRuntime() const {
  return scene_->GetRuntime();
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::RefreshActive(bool parentActive) {
  // Settle the flags of the whole subtree first, then tell the behaviours: a hook that
  // toggles something else then sees a consistent hierarchy.
  std::vector<Object*> changed;
  std::vector<std::pair<Object*, bool>> todo{{this, parentActive}};
  while (!todo.empty()) {
    auto [o, parentOn] = todo.back();
    todo.pop_back();
    const bool now = parentOn && o->activeSelf_;
    // An unchanged node ends the descent, since its descendants depend on it alone for what lies
    // above them.
    if (now == o->activeInHierarchy_) continue;
    o->activeInHierarchy_ = now;
    changed.push_back(o);
    // Pushed in reverse so the stack pops children in their sibling order, each after its parent.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) {
      todo.emplace_back(*it, now);
    }
  }
  Runtime& runtime = GetRuntime();
  for (Object* o : changed) {
    // Copy: an OnEnable may add components.
    std::vector<Behaviour*> comps;
    for (auto& c : o->components_) comps.push_back(c.get());
    for (Behaviour* b : comps) runtime.Refresh(b);
  }
}

bool Object::IsChildOf(const Object* ancestor) const {
  for (const Object* o = this; o; o = o->parent_) {
    if (o == ancestor) return true;
  }
  return false;
}

bool Object::SetParent(Object* parent, bool keepWorld) {
  if (parent == parent_) return true;
  // IsChildOf also matches the object itself, so this rules out every loop in the parent chain.
  if (parent && parent->IsChildOf(this)) return false;
  // Read before parent_ changes, because these getters go through the current parent.
  const Vec2 worldPos = Position();
  const float worldRot = Rotation();
  const Vec2 worldScale = LossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    if (parent->scene_ != scene_) SetSceneRecursive(parent->scene_);
  }
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // World scale 2 under a parent of scale 4 becomes local 0.5; an axis the parent flattens to
    // zero cannot be recovered and gets 0.
    const Vec2 ps = parent ? parent->LossyScale() : Vec2::One();
    localScale_ = {ps.x != 0.0f ? worldScale.x / ps.x : 0.0f,
                   ps.y != 0.0f ? worldScale.y / ps.y : 0.0f};
  }
  RefreshActive(parent ? parent->activeInHierarchy_ : true);
  return true;
}

void Object::SetAsLastSibling() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_->children_.push_back(this);
}

void Object::SetSceneRecursive(Scene* scene) {
  // Release must come from the old scene, so scene_ changes after it; ownership then passes to the
  // new scene while the parent and child links stay as they are.
  std::unique_ptr<Object> self = scene_->Release(this);
  scene_ = scene;
  scene->Adopt(std::move(self));
  for (Object* child : children_) child->SetSceneRecursive(scene);
}

Object* Object::FindChild(std::string_view path) const {
  const Object* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Object* next = nullptr;
    for (Object* child : at->children_) {
      // The first child with the name is taken for good: if the rest of the path fails below it, a
      // later sibling of the same name is not tried.
      if (child->name_ == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  // Still at the start means the path was empty, which counts as not found.
  return at == this ? nullptr : const_cast<Object*>(at);
}

Vec2 Object::LocalToWorld(Vec2 local) const {
  // Scale, then rotate, then shift: (1, 0) with scale 2, rotation 90 and position (10, 0) becomes
  // (10, 2). WorldToLocal undoes these in the opposite order.
  const Vec2 inParent = localPosition_ + local.Scaled(localScale_).Rotated(localRotation_);
  return parent_ ? parent_->LocalToWorld(inParent) : inParent;
}

Vec2 Object::WorldToLocal(Vec2 world) const {
  const Vec2 inParent = parent_ ? parent_->WorldToLocal(world) : world;
  const Vec2 v = (inParent - localPosition_).Rotated(-localRotation_);
  return {localScale_.x != 0.0f ? v.x / localScale_.x : 0.0f,
          localScale_.y != 0.0f ? v.y / localScale_.y : 0.0f};
}

Vec2 Object::Position() const {
  // The local position is already in the parent's space, so this object's own rotation and scale
  // play no part.
  return parent_ ? parent_->LocalToWorld(localPosition_) : localPosition_;
}

void Object::SetPosition(Vec2 world) {
  localPosition_ = parent_ ? parent_->WorldToLocal(world) : world;
}

float Object::Rotation() const {
  return parent_ ? parent_->Rotation() + localRotation_ : localRotation_;
}

void Object::SetRotation(float worldDegrees) {
  localRotation_ = parent_ ? worldDegrees - parent_->Rotation() : worldDegrees;
}

Vec2 Object::LossyScale() const {
  return parent_ ? parent_->LossyScale().Scaled(localScale_) : localScale_;
}

void Object::Attach(std::unique_ptr<Behaviour> component) {
  Behaviour* b = component.get();
  // Set before the runtime is told, so the component already knows its object by then.
  b->object_ = this;
  components_.push_back(std::move(component));
  ++componentsVersion_;
  GetRuntime().OnComponentAdded(b);
}

void Object::SetHooks(Behaviour* b, uint8_t hooks) {
  b->hooks_ = hooks;
}

bool Object::IsComponentDestroying(const Behaviour* c) {
  return c->destroying_;
}

void Object::Destroy() {
  GetRuntime().QueueDestroy(this);
}

}  // namespace engine
