#pragma once

#include <SDL.h>

#include "GameFixture.h"
#include "engine/input/Input.h"

/// A key pressed for one frame of the game and let go, as the window's events bring it.
inline void PressKey(engine::Runtime& runtime, SDL_Scancode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = key;
  engine::Input::Instance().HandleEvent(e);
  StepFrames(runtime, 1);
  engine::Input::Instance().BeginFrame();
  e.type = SDL_KEYUP;
  engine::Input::Instance().HandleEvent(e);
}
