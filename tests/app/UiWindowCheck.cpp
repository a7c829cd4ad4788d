// Drives the real game in a real window with synthetic SDL mouse and touch events through the
// modal box and beside a button: `ui_window_check CONTENT DATA_DIR`. Prints one line per check
// and exits 0 when all held. The window test runs it under a virtual display.
#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/presentation/Presentation.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "core/StartScene.h"
#include "creatures/Player.h"
#include "engine/http/Http.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "ui/GameUIManager.h"
#include "ui/TiShiManager.h"

namespace {

// Check adds to this and main turns it into the exit code: 0 for no failures, 1 otherwise.
int failures = 0;

// A failed check doesn't stop the run, so one run prints the result of every check it reaches.
void Check(bool ok, const std::string& what) {
  std::cout << (ok ? "ok   " : "FAIL ") << what << '\n';
  if (!ok) ++failures;
}

// The step is a fixed 1/60 s of game time, so 30 frames are half a second however long they take
// to run.
void Frames(engine::Runtime& rt, int n) {
  for (int i = 0; i < n; ++i) rt.Frame(1.0f / 60.0f);
}

// The centre of a laid-out widget in window pixels (y down).
engine::Vec2 Centre(engine::Object& o) {
  const engine::ui::Rect& r = engine::ui::RectOf(o).WorldRect();
  // Widget rects count y upwards and SDL counts it downwards, hence the flip: in a window 720
  // high, a rect with y 100 and height 40 has its middle at 120, which is 600 in window pixels. No
  // scale is applied, so this holds only while a rect unit is one window pixel.
  const engine::Vec2 win = engine::ui::UiSystem::Of(o.GetRuntime()).WindowSize();
  return {r.x + r.w * 0.5f, win.y - (r.y + r.h * 0.5f)};
}

// SDL_Event is a union whose motion and button members are separate structs, so the position must
// go into the one that belongs to the type. SDL_PushEvent only queues the event; a frame has to
// run before its effect can be checked.
void Mouse(Uint32 type, engine::Vec2 p) {
  SDL_Event e{};
  if (type == SDL_MOUSEMOTION) {
    e.type = type;
    e.motion.x = static_cast<Sint32>(p.x), e.motion.y = static_cast<Sint32>(p.y);
  } else {
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(p.x), e.button.y = static_cast<Sint32>(p.y);
  }
  SDL_PushEvent(&e);
}

// SDL gives touch positions as fractions of the window: pixel 320 of 1280 becomes 0.25. Press and
// release carry the same fingerId, which marks them as one touch.
void Finger(Uint32 type, engine::Vec2 p, engine::Vec2 window) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = 7;
  e.tfinger.x = p.x / window.x;
  e.tfinger.y = p.y / window.y;
  SDL_PushEvent(&e);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: ui_window_check CONTENT DATA_DIR\n";
    return 2;
  }
  engine::Log::SetEchoLevel(engine::LogLevel::Error);
  GameConfig config;
  config.contentDir = argv[1];
  config.dataDir = argv[2];
  config.prefsFile = config.dataDir / "prefs.json";
  config.installedVersion = "1.0.0";
  engine::Runtime& rt = engine::Runtime::Instance();
  presentation::Options view;
  view.artRoot = config.contentDir / "art";
  if (!presentation::Open(rt, view)) return 1;
  BuildStartScene(rt, config);
  Frames(rt, 3);  // no update server: the services start at once
  TiShiManager& tishi = *TiShiManager::Instance();
  engine::ui::UiSystem& ui = engine::ui::UiSystem::Of(rt);
  const engine::Vec2 window = ui.WindowSize();

  // The box's callbacks hold references to these locals, and both counters are checked each time
  // so that a press reaching the wrong button shows up too.
  int left = 0, right = 0;
  tishi.SetQiangZhiTiShi(
      "Title", "A box with two buttons.", "Left", [&] { ++left; }, "Right", [&] { ++right; });
  Frames(rt, 2);
  const engine::Vec2 l = Centre(tishi.MyButton_L()->GetObject());
  // Press and release are queued before any frame runs, so the click must be recognised even when
  // both arrive together.
  Mouse(SDL_MOUSEBUTTONDOWN, l);
  Mouse(SDL_MOUSEBUTTONUP, l);
  Frames(rt, 2);
  Check(left == 1 && right == 0, "a mouse click on the modal's left button runs its callback");
  const engine::Vec2 r = Centre(tishi.MyButton_R()->GetObject());
  Finger(SDL_FINGERDOWN, r, window);
  Finger(SDL_FINGERUP, r, window);
  Frames(rt, 2);
  Check(right == 1 && left == 1, "a tap on the modal's right button runs its callback");
  const engine::Vec2 beside{window.x * 0.1f, window.y * 0.5f};  // the joystick's half
  Mouse(SDL_MOUSEBUTTONDOWN, beside);
  // The frame runs while the button is still down; after the release an idle joystick would prove
  // nothing.
  Frames(rt, 1);
  Check(!engine::Input::Instance().JoystickState().active,
        "a press beside the modal box starts no joystick");
  Mouse(SDL_MOUSEBUTTONUP, beside);
  Frames(rt, 1);
  Check(left == 1 && right == 1, "the press beside it pressed nothing");
  // The box must go before the map checks, since a press beside it starts no joystick.
  tishi.CloseQiangZhiTiShi();

  // In a map: a button on the joystick's half of the screen keeps the character still.
  GameManager::Instance()->JinRuGame();
  // Waits for at most 600 frames, 10 s of game time, and stops as soon as the map's UI is open.
  for (int i = 0; i < 600 && !GameUIManager::Instance()->IsPlayerUIOpen(); ++i) Frames(rt, 1);
  Check(GameUIManager::Instance()->IsPlayerUIOpen(), "the first map loads");
  engine::Object& shell = *GameUIManager::Instance()->CanvasObject();
  engine::ui::Button& button = engine::ui::widgets::MakeButton(shell, "Probe", "Probe", {240, 120});
  engine::ui::RectOf(button.GetObject()).Place({0.15f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {240, 120});
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  Frames(rt, 2);
  Player& player = *Player::Instance();
  // Presses at `from`, holds the pointer 200 pixels to the right for 30 frames and releases it
  // there. The result is the straight distance between the character's positions before the press
  // and after the release.
  auto walk = [&](engine::Vec2 from) {
    const engine::Vec2 start = player.GetObject().Position();
    Mouse(SDL_MOUSEBUTTONDOWN, from);
    for (int i = 0; i < 30; ++i) {
      Mouse(SDL_MOUSEMOTION, from + engine::Vec2{200, 0});
      Frames(rt, 1);
    }
    Mouse(SDL_MOUSEBUTTONUP, from + engine::Vec2{200, 0});
    Frames(rt, 2);
    return engine::Vec2::Distance(start, player.GetObject().Position());
  };
  const float onButton = walk(Centre(button.GetObject()));
  Check(onButton < 0.5f, "a press dragged from a button does not walk the character (moved " +
                             std::to_string(onButton) + ")");
  // The drag ends 200 pixels from the button's centre, 80 past its edge, as the button is 240
  // wide.
  Check(clicks == 0, "released beside the button, it did not click");
  // The control for the drag above: same column and same movement, but below the button. It shows
  // that the character could have walked.
  const float onGround = walk({window.x * 0.15f, window.y * 0.85f});
  Check(onGround > 5.0f,
        "the same drag on open ground walks it (moved " + std::to_string(onGround) + ")");
  const engine::Vec2 b = Centre(button.GetObject());
  // Shows that the listener works, so the earlier count of 0 came from the drag and not from a
  // dead button.
  Finger(SDL_FINGERDOWN, b, window);
  Finger(SDL_FINGERUP, b, window);
  Frames(rt, 2);
  Check(clicks == 1, "a tap on the button clicks it");

  // The runtime is dropped while `clicks`, which the probe button's listener refers to, still
  // exists.
  engine::Runtime::ResetInstance();
  engine::Http::ResetInstance();
  engine::Prefs::ResetInstance();
  Managers::Reset();
  return failures == 0 ? 0 : 1;
}
