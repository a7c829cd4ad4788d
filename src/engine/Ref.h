#pragma once

#include <memory>
#include <type_traits>

namespace engine {

/// Shared between an Object (or a component) and every Ref to it; cleared when the thing
/// it stands for is destroyed, so a Ref can tell without touching freed memory.
struct LifeToken {
  bool alive = true;
};

/// A weak reference to an Object or a component. It reads as absent when it was never set or
/// once its target has been destroyed (at the end of the frame of the Destroy call, or when its
/// scene unloads). A hidden (inactive) target is not absent.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target), token_(target ? target->Token() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.ptr_), token_(other.token_) {}

  /// True while the target exists.
  bool IsAlive() const { return token_ && token_->alive; }
  explicit operator bool() const { return IsAlive(); }
  /// The target, or nullptr when absent.
  T* Get() const { return IsAlive() ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  void Reset() {
    ptr_ = nullptr;
    token_.reset();
  }

  /// Two Refs are equal when they name the same target, or both are absent.
  template <typename U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <typename U>
  friend class Ref;
  T* ptr_ = nullptr;
  std::shared_ptr<const LifeToken> token_;
};

}  // namespace engine
