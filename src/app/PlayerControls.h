#pragma once

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace engine {
class TextRenderer;
}

/// What a person at the keyboard, mouse, touch screen or gamepad does, until the HUD and the
/// start screens have their own buttons: on the start screen any press enters the game; in a
/// map the joystick axes walk the character, F (or the pad's X) switches auto-fight, and E /
/// Return (or the pad's A) enters the teleport point the character stands at.
class PlayerControls : public engine::Behaviour {
 public:
  void Awake() override;
  void Update(float dt) override;

 private:
  void UpdateTitle();
  bool AnyPress() const;

  engine::Ref<engine::TextRenderer> title;
  engine::Ref<engine::TextRenderer> hint;
  float sinceTitle = 0.0f;
};
