#pragma once

#include "engine/Behaviour.h"

/// What a person at the keyboard, mouse, touch screen or gamepad does in a map: the joystick
/// axes walk the character; the HUD's keys and pad buttons press its buttons (PlayerUIXinXi).
/// While a panel is open the keys and the pad drive the panel instead.
class PlayerControls : public engine::Behaviour {
 public:
  void Update(float dt) override;
};
