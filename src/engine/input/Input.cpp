#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"

namespace engine {

namespace {
std::unique_ptr<Input> instance;
constexpr float kDeadZone = 0.2f;

Vec2 Clamp1(Vec2 v) {
  const float len = v.Length();
  return len > 1.0f ? v / len : v;
}
}  // namespace

Input& Input::Instance() {
  if (!instance) instance = std::make_unique<Input>();
  return *instance;
}

void Input::ResetInstance() {
  if (instance) instance->Detach();
  instance.reset();
}

Input::Input() {
  // Until the HUD has its buttons: F toggles auto-fight, E (or Enter) enters a teleport.
  BindAction("AutoFight", SDL_SCANCODE_F, SDL_CONTROLLER_BUTTON_X);
  BindAction("Enter", SDL_SCANCODE_E, SDL_CONTROLLER_BUTTON_A);
  BindAction("Enter", SDL_SCANCODE_RETURN);
  BindAction("Back", SDL_SCANCODE_ESCAPE, SDL_CONTROLLER_BUTTON_B);
}

void Input::Attach(Runtime& runtime) {
  Detach();
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER))
    SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
  runtime_ = &runtime;
  hook_ = runtime.AddHook(FramePhase::FrameStart, [this] { PollFrame(); });
}

void Input::Detach() {
  if (runtime_) runtime_->RemoveHook(hook_);
  runtime_ = nullptr;
  for (auto& [id, c] : controllers_) SDL_GameControllerClose(c);
  controllers_.clear();
}

void Input::BeginFrame() {
  pressed_.clear();
  repeated_.clear();
  pressedButtons_.clear();
  pointerEvents_.clear();
  text_.clear();
  compositionChanged_ = false;
  wheel_ = 0.0f;
  typedThisFrame_ = textEntry_;
}

void Input::SetTextEntry(bool on) {
  textEntry_ = on;
  if (on) typedThisFrame_ = true;
}

void Input::PollFrame() {
  BeginFrame();
  SDL_Event e;
  if (source_) {
    // The system's events go, except a close of the window, which SDL_QuitRequested sees.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_QUIT - 1);
    SDL_FlushEvents(SDL_QUIT + 1, SDL_LASTEVENT);
    while (source_(e)) Deliver(e);
    return;
  }
  while (SDL_PollEvent(&e)) Deliver(e);
}

void Input::Deliver(const SDL_Event& e) {
  bool taken = false;
  for (auto& [id, filter] : filters_) taken = filter(e) || taken;
  if (taken) return;
  for (auto& [id, tap] : taps_) tap(e);
  HandleEvent(e);
}

int Input::AddEventTap(std::function<void(const SDL_Event&)> tap) {
  taps_.emplace_back(nextFilter_, std::move(tap));
  return nextFilter_++;
}

void Input::RemoveEventTap(int id) {
  std::erase_if(taps_, [id](const auto& t) { return t.first == id; });
}

int Input::AddEventFilter(std::function<bool(const SDL_Event&)> filter) {
  filters_.emplace_back(nextFilter_, std::move(filter));
  return nextFilter_++;
}

void Input::RemoveEventFilter(int id) {
  std::erase_if(filters_, [id](const auto& f) { return f.first == id; });
}

void Input::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      WindowEvent(e.window);
      break;
    case SDL_KEYDOWN:
      lastDevice_ = Device::Keyboard;
      if (!e.key.repeat) pressed_.push_back(e.key.keysym.scancode);
      repeated_.push_back(e.key.keysym.scancode);
      keys_[e.key.keysym.scancode] = true;
      break;
    case SDL_KEYUP:
      keys_[e.key.keysym.scancode] = false;
      break;
    case SDL_TEXTINPUT:
      text_ += e.text.text;
      composition_.clear();
      compositionChanged_ = true;
      break;
    case SDL_TEXTEDITING:
      composition_ = e.edit.text;
      compositionChanged_ = true;
      break;
    case SDL_MOUSEWHEEL:
      wheel_ +=
          static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = true;
      PointerDown(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouseDown_ = false;
      PointerUp(0, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      mouse_ = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
      if (mouseDown_) PointerMove(0, mouse_);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int id = static_cast<int>(e.tfinger.fingerId % 1000000) + 1;
      const Vec2 p{e.tfinger.x * viewW_, e.tfinger.y * viewH_};
      if (e.type == SDL_FINGERDOWN)
        PointerDown(id, p);
      else if (e.type == SDL_FINGERMOTION)
        PointerMove(id, p);
      else
        PointerUp(id, p);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) {
        controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c))] = c;
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
        padX_ = padY_ = 0;
      }
      break;
    case SDL_CONTROLLERAXISMOTION: {
      const float v = std::max(-1.0f, e.caxis.value / 32767.0f);
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) padX_ = v;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) padY_ = v;
      if (std::fabs(v) >= kDeadZone) lastDevice_ = Device::Pad;
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      if (down) pressedButtons_.push_back(e.cbutton.button);
      if (down) lastDevice_ = Device::Pad;
      switch (e.cbutton.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
          dpad_[0] = down;
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
          dpad_[1] = down;
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
          dpad_[2] = down;
          break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
          dpad_[3] = down;
          break;
        default:
          break;
      }
      break;
    }
    default:
      break;
  }
}

void Input::WindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      SetViewSize(e.data1, e.data2);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      windowFocused_ = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      windowFocused_ = false;
      // Keys released while another window had the focus never come: none is held now.
      keys_.clear();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      windowMinimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      windowMinimised_ = false;
      break;
    default:
      break;
  }
}

void Input::PointerDown(int id, Vec2 p) {
  lastDevice_ = id == 0 ? Device::Mouse : Device::Touch;
  const bool captured = capture_ && capture_(p);
  pointerEvents_.push_back({PointerKind::Down, id, p, captured});
  if (stick_.active || captured) return;
  const float edge = viewW_ * (stickRight_ ? 1.0f - stickArea_ : stickArea_);
  if (stickRight_ ? p.x < edge : p.x > edge) return;
  stick_.active = true;
  stick_.pointer = id;
  stick_.origin = stick_.knob = p;
  if (stickFixed_) {
    stick_.origin = FixedStickCentre();
    MoveKnob(p);
  }
}

Vec2 Input::FixedStickCentre() const {
  const float inset = std::min(viewW_, viewH_) * 0.2f;
  return {stickRight_ ? viewW_ - inset : inset, viewH_ - inset};
}

void Input::MoveKnob(Vec2 p) {
  Vec2 d = p - stick_.origin;
  if (d.Length() > stickRadius_) d = d.Normalized() * stickRadius_;
  stick_.knob = stick_.origin + d;
}

void Input::PointerMove(int id, Vec2 p) {
  pointerEvents_.push_back({PointerKind::Move, id, p});
  if (!stick_.active || stick_.pointer != id) return;
  MoveKnob(p);
}

void Input::PointerUp(int id, Vec2 p) {
  pointerEvents_.push_back({PointerKind::Up, id, p});
  if (stick_.active && stick_.pointer == id) stick_ = Stick{};
}

bool Input::Key(SDL_Scancode key) const {
  auto it = keys_.find(key);
  return it != keys_.end() && it->second;
}

bool Input::KeyPressed(SDL_Scancode key) const {
  return std::find(pressed_.begin(), pressed_.end(), key) != pressed_.end();
}

bool Input::KeyPressedOrRepeated(SDL_Scancode key) const {
  return std::find(repeated_.begin(), repeated_.end(), key) != repeated_.end();
}

bool Input::ButtonPressed(int button) const {
  return std::find(pressedButtons_.begin(), pressedButtons_.end(), button) != pressedButtons_.end();
}

void Input::BindAction(std::string name, SDL_Scancode key, int controllerButton) {
  actions_.emplace(std::move(name), Binding{key, controllerButton});
}

void Input::UnbindAction(std::string_view name) {
  auto [lo, hi] = actions_.equal_range(name);
  actions_.erase(lo, hi);
}

bool Input::ActionPressed(std::string_view name) const {
  auto [lo, hi] = actions_.equal_range(name);
  for (auto it = lo; it != hi; ++it) {
    if (!Typing() && KeyPressed(it->second.key)) return true;
    if (it->second.button >= 0 && std::find(pressedButtons_.begin(), pressedButtons_.end(),
                                            it->second.button) != pressedButtons_.end()) {
      return true;
    }
  }
  return false;
}

Vec2 Input::KeyboardAxes() const {
  const bool keys = !Typing();
  auto held = [&](int dir, SDL_Scancode arrow) {
    return (keys && (Key(moveKeys_[dir]) || Key(arrow))) || dpad_[dir];
  };
  const float x = (held(3, SDL_SCANCODE_RIGHT) ? 1.0f : 0.0f) - (held(2, SDL_SCANCODE_LEFT) ? 1.0f : 0.0f);
  const float y = (held(0, SDL_SCANCODE_UP) ? 1.0f : 0.0f) - (held(1, SDL_SCANCODE_DOWN) ? 1.0f : 0.0f);
  return Clamp1({x, y});
}

Vec2 Input::ControllerAxes() const {
  Vec2 v{padX_, -padY_};  // the controller's y points down
  const float len = v.Length();
  if (len < kDeadZone) return {};
  // Rescale past the dead zone so a slight push starts slowly instead of jumping.
  return Clamp1(v / len * ((std::min(len, 1.0f) - kDeadZone) / (1.0f - kDeadZone)));
}

Vec2 Input::StickAxes() const {
  if (!stick_.active) return {};
  const Vec2 d = (stick_.knob - stick_.origin) / stickRadius_;
  return Clamp1({d.x, -d.y});
}

Vec2 Input::Axes() const {
  Vec2 best = KeyboardAxes();
  for (Vec2 v : {ControllerAxes(), StickAxes()}) {
    if (v.SqrLength() > best.SqrLength()) best = v;
  }
  return best;
}

}  // namespace engine
