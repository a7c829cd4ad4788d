#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"

namespace engine {

class Collider2D;

/// Base of every component. Override the hooks you need; the Runtime calls them:
/// - Awake: once, when the component is created (at the end of the template or scene build
///   step creating it), whether or not its object is active.
/// - OnEnable / OnDisable: whenever "active and enabled" turns on / off (after Awake; before
///   OnDestroy a live one gets OnDisable).
/// - Start: once, before its first FixedUpdate or Update, the first time it is active and
///   enabled.
/// - FixedUpdate(step), Update(dt), LateUpdate(dt): each fixed step / frame while active and
///   enabled.
/// - OnDestroy: once, when the component or its object is destroyed (end of frame).
/// - OnTrigger*: called by the physics module with the other collider's object. Stay events
///   (every step for every pair still overlapping) reach only behaviours that asked for them
///   with ListenForTriggerStay(): most areas care about entering and leaving only.
///
/// Timed calls (Invoke, InvokeRepeating) belong to the behaviour: they stop when it is
/// destroyed and can be cancelled; like in most engines they keep running while the behaviour
/// is disabled or its object hidden. They run on scaled game time.
class Behaviour {
 public:
  Behaviour() = default;
  virtual ~Behaviour();
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate(float step) { (void)step; }
  virtual void Update(float dt) { (void)dt; }
  virtual void LateUpdate(float dt) { (void)dt; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Object& other) { (void)other; }
  virtual void OnTriggerStay(Object& other) { (void)other; }
  virtual void OnTriggerExit(Object& other) { (void)other; }
  /// The same events with the other collider itself (its object, tag, whether it is a
  /// trigger); the physics calls both forms, the Object& one first.
  virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
  virtual void OnTriggerStay2D(Collider2D& other) { (void)other; }
  virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }

  Object& GetObject() const { return *object_; }
  /// False only inside the constructor, before the component is added to its object.
  bool IsAttached() const { return object_ != nullptr; }
  Scene& GetScene() const { return object_->GetScene(); }
  Runtime& GetRuntime() const { return object_->GetRuntime(); }
  template <typename T>
  T* GetComponent() const {
    return object_->GetComponent<T>();
  }

  /// Whether OnTriggerStay / OnTriggerStay2D are called on this behaviour.
  bool ListensForTriggerStay() const { return listensForStay_; }

  /// The component's own switch (independent of its object's active flag).
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled and the object active in hierarchy: the state the update hooks run in.
  bool IsActiveAndEnabled() const { return enabled_ && object_->ActiveInHierarchy(); }

  /// Destroys only this component at the end of the frame.
  void Destroy();
  bool IsDestroying() const { return destroying_ || object_->IsDestroying(); }
  std::shared_ptr<const LifeToken> Token() const { return token_; }

  /// Calls fn once after `delay` seconds of game time. The name lets CancelInvoke(name) and
  /// IsInvoking(name) find it; several calls may share a name.
  void Invoke(std::string name, std::function<void()> fn, float delay);
  void Invoke(std::function<void()> fn, float delay) { Invoke({}, std::move(fn), delay); }
  /// Calls fn after `delay`, then every `period` seconds (period <= 0: every frame).
  void InvokeRepeating(std::string name, std::function<void()> fn, float delay, float period);
  void InvokeRepeating(std::function<void()> fn, float delay, float period) {
    InvokeRepeating({}, std::move(fn), delay, period);
  }
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view name) const;

 protected:
  /// Asks for the Stay events of the physics (call it in the constructor or Awake).
  void ListenForTriggerStay(bool on = true) { listensForStay_ = on; }

 private:
  friend class Object;
  friend class Runtime;

  // Which per-step hooks a component type overrides (found at compile time in AddComponent),
  // so the loop skips the calls that would do nothing.
  enum HookBits : uint8_t { kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4 };
  template <typename T>
  static constexpr uint8_t HooksOf() {
    using Step = void (Behaviour::*)(float);
    return (std::is_same_v<decltype(&T::FixedUpdate), Step> ? 0 : kFixedUpdateHook) |
           (std::is_same_v<decltype(&T::Update), Step> ? 0 : kUpdateHook) |
           (std::is_same_v<decltype(&T::LateUpdate), Step> ? 0 : kLateUpdateHook);
  }

  struct Timer {
    std::string name;
    std::function<void()> fn;
    double due = 0.0;
    double period = 0.0;
    bool repeating = false;
    bool cancelled = false;
  };
  void RunTimers(double now);

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // last state reported through OnEnable/OnDisable
  bool destroying_ = false;
  bool destroyed_ = false;  // OnDestroy has run
  bool listensForStay_ = false;
  uint8_t hooks_ = kFixedUpdateHook | kUpdateHook | kLateUpdateHook;
  std::vector<Timer> timers_;
  std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

/// Components are behaviours; the word reads better for data-only ones.
using Component = Behaviour;

}  // namespace engine
