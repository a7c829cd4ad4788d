#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Vec2.h"

namespace engine {

class Runtime;

/// Keyboard, mouse, touch and game controllers folded into what the game asks for: two
/// joystick axes (x right, y up, length at most 1), named actions pressed this frame, and
/// pointer events in window pixels for the UI. A press on the joystick's side of the window
/// (mouse or finger) that no UI claimed starts the on-screen joystick there; dragging moves
/// its knob.
class Input {
 public:
  enum class PointerKind { Down, Move, Up };
  /// What the player touched last.
  enum class Device { Keyboard, Mouse, Touch, Pad };
  struct PointerEvent {
    PointerKind kind;
    int id;  ///< 0 for the mouse, otherwise the finger (1-based)
    Vec2 position;
    bool captured = false;  ///< a press the UI took (it never reaches the world)
  };
  struct Stick {
    bool active = false;
    int pointer = -1;
    Vec2 origin;  ///< where the press started (pixels)
    Vec2 knob;    ///< where the knob is drawn (pixels, within radius of the origin)
  };

  static Input& Instance();
  static void ResetInstance();
  Input();

  /// Polls SDL's events at the start of every frame of the runtime.
  void Attach(Runtime& runtime);
  void Detach();
  /// Forgets this frame's presses and pointer events, then reads every pending SDL event.
  void PollFrame();
  /// Filters see every polled event first, in the order added; one that returns true keeps
  /// the event from the game (a press on a developer window). The returned id removes it.
  int AddEventFilter(std::function<bool(const SDL_Event&)> filter);
  void RemoveEventFilter(int id);
  /// Taps see every event the game takes in (what no filter took), in order: a recording.
  int AddEventTap(std::function<void(const SDL_Event&)> tap);
  void RemoveEventTap(int id);
  /// Where PollFrame takes its events instead of the system's queue (a replay), one a call
  /// until it answers false; the queue is then only emptied, leaving a close of the window
  /// for SDL_QuitRequested.
  /// Null gives the queue back.
  void SetEventSource(std::function<bool(SDL_Event&)> source) { source_ = std::move(source); }
  /// One event (tests feed synthetic ones).
  void HandleEvent(const SDL_Event& e);
  /// Clears the per-frame lists (presses, pointer events).
  void BeginFrame();

  /// The window size in pixels, for touch positions and the joystick area.
  void SetViewSize(int w, int h) { viewW_ = w, viewH_ = h; }
  /// Joystick axes from every source; the strongest wins.
  Vec2 Axes() const;
  float Horizontal() const { return Axes().x; }
  float Vertical() const { return Axes().y; }

  bool Key(SDL_Scancode key) const;
  bool KeyPressed(SDL_Scancode key) const;
  /// Pressed this frame, or repeated by the keyboard while held (text editing keys).
  bool KeyPressedOrRepeated(SDL_Scancode key) const;
  /// A controller button (SDL_CONTROLLER_BUTTON_*, the d-pad too) pressed this frame.
  bool ButtonPressed(int button) const;
  /// Text typed this frame (UTF-8), and the IME's composition in progress.
  const std::string& TextEntered() const { return text_; }
  const std::string& Composition() const { return composition_; }
  bool CompositionChanged() const { return compositionChanged_; }
  /// Mouse wheel notches this frame (positive: away from the user).
  float Wheel() const { return wheel_; }

  /// Names an action, pressed by a key or a controller button (SDL_CONTROLLER_BUTTON_*).
  void BindAction(std::string name, SDL_Scancode key, int controllerButton = -1);
  /// While a text field takes the keyboard (and in the frame its editing ended, so the Escape
  /// or Enter that ended it does nothing else), keys fire no action and move nothing; the
  /// pad's buttons and d-pad still do.
  bool ActionPressed(std::string_view name) const;
  /// The UI says whether a text field is being edited.
  void SetTextEntry(bool on);
  /// True while a text field is edited or in the frame its editing ended: keys are text.
  bool Typing() const { return textEntry_ || typedThisFrame_; }
  /// Drops every key and button of the action (before binding it anew).
  void UnbindAction(std::string_view name);
  /// The keys (SDL scancodes) and controller buttons first pressed this frame, for a
  /// controls page waiting for the key to bind.
  const std::vector<int>& PressedKeys() const { return pressed_; }
  const std::vector<int>& PressedButtons() const { return pressedButtons_; }
  /// The keys that move up, down, left and right (the arrow keys always do too).
  void SetMoveKeys(SDL_Scancode up, SDL_Scancode down, SDL_Scancode left, SDL_Scancode right) {
    moveKeys_[0] = up, moveKeys_[1] = down, moveKeys_[2] = left, moveKeys_[3] = right;
  }
  /// The on-screen joystick on the right part of the window instead of the left, and fixed:
  /// its centre stays at `fixedCentre` (a fraction of the window from the joystick's own
  /// corner) and a press anywhere in its part moves the knob from there.
  void SetStickLayout(bool rightSide, bool fixed) { stickRight_ = rightSide, stickFixed_ = fixed; }
  bool StickOnRight() const { return stickRight_; }
  bool StickFixed() const { return stickFixed_; }
  /// Where a fixed stick's centre sits (pixels): a little in from the bottom corner of its side.
  Vec2 FixedStickCentre() const;

  const std::vector<PointerEvent>& PointerEvents() const { return pointerEvents_; }
  Vec2 MousePosition() const { return mouse_; }
  bool MouseDown() const { return mouseDown_; }

  const Stick& JoystickState() const { return stick_; }
  /// Knob travel in pixels; presses left of `areaFraction` of the width start the stick.
  void SetStickRadius(float pixels) { stickRadius_ = pixels > 1 ? pixels : 1; }
  float StickRadius() const { return stickRadius_; }
  void SetStickArea(float areaFraction) { stickArea_ = areaFraction; }
  /// What the player touched last (the HUD hides its touch controls while a pad is used).
  Device LastDevice() const { return lastDevice_; }
  /// The UI answers true for a press it takes (a button), so the stick does not start.
  void SetPointerCapture(std::function<bool(Vec2)> capture) { capture_ = std::move(capture); }

  /// Whether the window has the keyboard focus and whether it is minimised (or hidden, as a
  /// browser tab in the background). A window starts focused and shown.
  bool WindowFocused() const { return windowFocused_; }
  bool WindowMinimised() const { return windowMinimised_; }

  bool QuitRequested() const { return quit_; }
  void RequestQuit() { quit_ = true; }

 private:
  void Deliver(const SDL_Event& e);
  void PointerDown(int id, Vec2 p);
  void PointerMove(int id, Vec2 p);
  void MoveKnob(Vec2 p);
  void PointerUp(int id, Vec2 p);
  void WindowEvent(const SDL_WindowEvent& e);
  Vec2 KeyboardAxes() const;
  Vec2 ControllerAxes() const;
  Vec2 StickAxes() const;

  std::map<int, bool> keys_;
  std::vector<int> pressed_;
  std::vector<int> repeated_;
  std::string text_;
  std::string composition_;
  bool compositionChanged_ = false;
  float wheel_ = 0.0f;
  std::vector<int> pressedButtons_;
  struct Binding {
    SDL_Scancode key;
    int button;
  };
  std::multimap<std::string, Binding, std::less<>> actions_;
  std::vector<PointerEvent> pointerEvents_;
  Vec2 mouse_;
  bool mouseDown_ = false;
  Stick stick_;
  float stickRadius_ = 56.0f;
  float stickArea_ = 0.5f;
  bool stickRight_ = false;
  bool stickFixed_ = false;
  SDL_Scancode moveKeys_[4] = {SDL_SCANCODE_W, SDL_SCANCODE_S, SDL_SCANCODE_A, SDL_SCANCODE_D};
  Device lastDevice_ = Device::Keyboard;
  std::function<bool(Vec2)> capture_;
  std::vector<std::pair<int, std::function<bool(const SDL_Event&)>>> filters_;
  int nextFilter_ = 1;
  std::vector<std::pair<int, std::function<void(const SDL_Event&)>>> taps_;
  std::function<bool(SDL_Event&)> source_;
  std::map<SDL_JoystickID, SDL_GameController*> controllers_;
  float padX_ = 0, padY_ = 0;
  bool dpad_[4] = {false, false, false, false};  // up, down, left, right
  int viewW_ = 1280, viewH_ = 720;
  bool textEntry_ = false;
  bool typedThisFrame_ = false;
  bool windowFocused_ = true;
  bool windowMinimised_ = false;
  bool quit_ = false;
  Runtime* runtime_ = nullptr;
  int hook_ = 0;
};

}  // namespace engine
