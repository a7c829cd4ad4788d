#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine {

class Behaviour;
class Runtime;
class Scene;

/// A named node of a scene: tag, layer, active flag, parent and children, a local 2D
/// transform and components (behaviours). Objects are created by a Scene (or a template) and
/// owned by it; hold them through Ref<Object> when they may go away.
class Object {
 public:
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  /// Index of the object's layer (0..31), used by physics masks.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  /// The object's own flag.
  bool ActiveSelf() const { return activeSelf_; }
  /// True when the object and every ancestor are active.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  /// Shows or hides the object and its subtree; behaviours get OnEnable/OnDisable as their
  /// active-in-hierarchy state changes.
  void SetActive(bool active);

  Object* Parent() const { return parent_; }
  const std::vector<Object*>& Children() const { return children_; }
  /// Reparents (nullptr = root of its scene). keepWorld keeps the world position, rotation
  /// and scale; otherwise the local values stay. A parent in another scene moves the subtree
  /// into that scene. Parenting under itself or a descendant is refused (returns false).
  bool SetParent(Object* parent, bool keepWorld = false);
  /// Moves the object to the end of its parent's children: drawn last, on top of its siblings.
  void SetAsLastSibling();
  /// The direct child of that name, or a path of names separated by '/'; nullptr if none.
  Object* FindChild(std::string_view path) const;
  /// True when `ancestor` is this object or one of its ancestors.
  bool IsChildOf(const Object* ancestor) const;

  Vec2 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec2 p) { localPosition_ = p; }
  /// Rotation in degrees, counter-clockwise.
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec2 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec2 s) { localScale_ = s; }
  /// World-space position (the parents' transforms applied).
  Vec2 Position() const;
  void SetPosition(Vec2 world);
  float Rotation() const;
  void SetRotation(float worldDegrees);
  /// Product of the scales up the hierarchy.
  Vec2 LossyScale() const;
  /// Maps a point from this object's local space into world space, and back.
  Vec2 LocalToWorld(Vec2 local) const;
  Vec2 WorldToLocal(Vec2 world) const;

  /// Adds a component. Its Awake runs now, or at the end of the template or scene build
  /// step that is creating this object, so builders can set fields first.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>, "components derive from engine::Behaviour");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    SetHooks(raw, T::template HooksOf<T>());
    Attach(std::move(component));
    return raw;
  }
  /// The first component of type T (or derived), skipping those being destroyed.
  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroying(c.get())) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroying(c.get())) {
        out.push_back(t);
      }
    }
    return out;
  }
  /// Depth-first over this object and its descendants; inactive ones only when asked.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behaviour>>& Components() const { return components_; }
  /// Changes whenever a component is added to or removed from this object, so a cache of
  /// what the object holds can tell when to look again.
  uint32_t ComponentsVersion() const { return componentsVersion_; }
  /// Whether the component was destroyed on its own and goes at the end of the frame
  /// (GetComponent no longer finds it).
  static bool IsComponentDestroying(const Behaviour* c);

  /// Destroys the object and its subtree at the end of the current frame (after late update).
  void Destroy();
  /// True once Destroy was called (the object still exists until the end of the frame).
  bool IsDestroying() const { return destroying_; }

  Scene& GetScene() const { return *scene_; }
  Runtime& GetRuntime() const;
  std::shared_ptr<const LifeToken> Token() const { return token_; }

 private:
  friend class Scene;
  friend class Runtime;
  Object(Scene& scene, std::string name);

  void Attach(std::unique_ptr<Behaviour> component);
  static void SetHooks(Behaviour* b, uint8_t hooks);
  void RefreshActive(bool parentActive);
  void SetSceneRecursive(Scene* scene);
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (Object* child : children_) child->CollectInChildren<T>(out, includeInactive);
  }

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  Vec2 localPosition_;
  float localRotation_ = 0.0f;
  Vec2 localScale_ = Vec2::One();
  std::vector<std::unique_ptr<Behaviour>> components_;
  uint32_t componentsVersion_ = 0;
  std::shared_ptr<LifeToken> token_;
};

}  // namespace engine
