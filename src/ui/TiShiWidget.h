#pragma once

#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

/// What the pooled prompts share: an animation whose end hides the prompt and hands it back
/// to its list (the manager's return operation).
class TiShiWidget : public engine::Behaviour {
 public:
  /// The animation of the prompt, with `controller`; `giveBack` runs when a clip ends.
  void SetUp(std::shared_ptr<const engine::AnimatorController> controller,
             std::function<void(TiShiWidget&)> giveBack);
  /// Fires a named trigger on the prompt's animation.
  void Fire(const char* trigger);
  engine::Animator* DongHua() const { return anim.Get(); }

 protected:
  /// Hides the prompt and appends it to its list.
  void HideAndGiveBack();

 private:
  engine::Ref<engine::Animator> anim;
  std::function<void(TiShiWidget&)> giveBack;
};
