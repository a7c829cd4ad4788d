/*
 * Connects platform input to a runtime's UI. A hook at the start of each frame looks up the
 * UiSystem and replays the frame's pointer events into it, then its keys. A capture callback tells
 * Input beforehand whether the UI would take a press, and a text hook switches SDL text input as
 * fields start and stop editing. The set of owned pointers lives as long as the frame hook and
 * links a press to its later moves and release.
 */
#include "engine/ui/input/UiInput.h"

#include <SDL.h>

#include <set>

#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {

struct Feed {
  std::set<int> owned;  // pointers whose press the UI took

  void Pointers(UiSystem& ui, const Input& in) {
    for (const Input::PointerEvent& e : in.PointerEvents()) {
      switch (e.kind) {
        case Input::PointerKind::Down:
          if (e.captured && ui.PointerDown(e.id, e.position)) owned.insert(e.id);
          break;
        case Input::PointerKind::Move:
          if (owned.count(e.id)) ui.PointerMove(e.id, e.position);
          break;
        case Input::PointerKind::Up:
          // The erase count doubles as the ownership test, and the id is free again for its next
          // press.
          if (owned.erase(e.id)) ui.PointerUp(e.id, e.position);
          break;
      }
    }
    // Scroll counts notches as positive toward the end of a list, so a wheel value of 1 goes in as
    // -1, toward the start.
    if (in.Wheel() != 0.0f) ui.Scroll(in.MousePosition(), -in.Wheel());
  }

  void Keys(UiSystem& ui, const Input& in) {
    if (ui.Editing()) {
      if (in.CompositionChanged()) ui.Composition(in.Composition());
      if (!in.TextEntered().empty()) ui.TextInput(in.TextEntered());
      if (in.KeyPressedOrRepeated(SDL_SCANCODE_BACKSPACE)) ui.Backspace();
      if (in.KeyPressed(SDL_SCANCODE_RETURN) || in.KeyPressed(SDL_SCANCODE_KP_ENTER)) ui.Submit();
      if (in.KeyPressed(SDL_SCANCODE_ESCAPE)) ui.Cancel();
      // Leaving here keeps an Escape that ended text entry from also closing the panel in the same
      // frame.
      return;
    }
    // Runs before the panel check, so closing the last panel also ends navigation for this frame.
    if (in.ActionPressed("Back")) ui.Cancel();
    if (!ui.NavigationActive()) return;
    const struct {
      SDL_Scancode key;
      int button;
      MoveDir dir;
    } moves[] = {{SDL_SCANCODE_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT, MoveDir::Left},
                 {SDL_SCANCODE_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, MoveDir::Right},
                 {SDL_SCANCODE_UP, SDL_CONTROLLER_BUTTON_DPAD_UP, MoveDir::Up},
                 {SDL_SCANCODE_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN, MoveDir::Down}};
    for (const auto& m : moves) {
      if (in.KeyPressed(m.key) || in.ButtonPressed(m.button)) ui.Navigate(m.dir);
    }
    if (in.ActionPressed("Enter")) ui.Submit();
  }
};

}  // namespace

void AttachUiInput(Runtime& runtime) {
  UiSystem& ui = UiSystem::Of(runtime);
  Input& input = Input::Instance();
  input.SetPointerCapture([&runtime](Vec2 p) {
    auto* u = runtime.FindService<UiSystem>();
    return u && u->WouldTake(p);
  });
  ui.SetTextInputHook([](bool on, Rect r) {
    Input::Instance().SetTextEntry(on);  // keys are text now: they fire no action
    if (on) {
      const SDL_Rect box{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                         static_cast<int>(r.h)};
      SDL_SetTextInputRect(&box);
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  });
  auto feed = std::make_shared<Feed>();
  runtime.AddHook(FramePhase::FrameStart, [&runtime, feed] {
    auto* u = runtime.FindService<UiSystem>();
    if (!u) return;
    const Input& in = Input::Instance();
    feed->Pointers(*u, in);
    feed->Keys(*u, in);
  });
}

}  // namespace engine::ui
