#pragma once

#include "engine/ui/Selectable.h"

namespace engine::ui {

/// Fires onClick when a press is released inside it, or on Enter / pad A while focused.
class Button : public Selectable {
 public:
  Signal<> onClick;

  /// Presses it as a click or Enter would (when interactable).
  void Press();
  void OnClick(const PointerData&) override { Press(); }
  void OnSubmit() override { Press(); }
};

}  // namespace engine::ui
