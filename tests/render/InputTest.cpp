#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"

using engine::Input;
using engine::Vec2;

namespace {
// The event starts zeroed, so key.repeat is 0 and the press counts as a fresh one; only the
// scancode is filled in.
SDL_Event Key(SDL_Scancode code, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  return e;
}
// SDL_Event is a union, and motion and button events keep x and y in different members, so the
// coordinates must go into the one that matches the type.
SDL_Event Mouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x, e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
  }
  return e;
}
SDL_Event Axis(Uint8 axis, Sint16 value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.axis = axis;
  e.caxis.value = value;
  return e;
}
// Two keys at right angles give (1, 1), of length 1.414; scaled to length 1, each part is 0.7071.
constexpr float kDiag = 0.70710678f;
}  // namespace

TEST(Input, KeysFoldIntoJoystickAxesOfAtMostUnitLength) {
  struct Case {
    std::vector<SDL_Scancode> held;
    Vec2 axes;
  } cases[] = {
      {{}, {0, 0}},
      {{SDL_SCANCODE_W}, {0, 1}},
      {{SDL_SCANCODE_S}, {0, -1}},
      {{SDL_SCANCODE_A}, {-1, 0}},
      {{SDL_SCANCODE_RIGHT}, {1, 0}},
      {{SDL_SCANCODE_UP, SDL_SCANCODE_D}, {kDiag, kDiag}},
      {{SDL_SCANCODE_A, SDL_SCANCODE_D}, {0, 0}},
      {{SDL_SCANCODE_W, SDL_SCANCODE_UP}, {0, 1}},
  };
  for (const Case& c : cases) {
    // A new Input for each case keeps the keys held in one from adding to the next.
    Input in;
    for (SDL_Scancode k : c.held) in.HandleEvent(Key(k, true));
    EXPECT_NEAR(in.Horizontal(), c.axes.x, 1e-5) << c.held.size();
    EXPECT_NEAR(in.Vertical(), c.axes.y, 1e-5) << c.held.size();
  }
  Input in;
  in.HandleEvent(Key(SDL_SCANCODE_W, true));
  in.HandleEvent(Key(SDL_SCANCODE_W, false));
  EXPECT_EQ(in.Axes(), Vec2(0, 0)) << "released keys stop";
}

TEST(Input, ControllerSticksHaveADeadZoneAndPointUp) {
  Input in;
  in.HandleEvent(Axis(SDL_CONTROLLER_AXIS_LEFTX, 3000));  // a resting stick drifts a little
  EXPECT_EQ(in.Axes(), Vec2(0, 0));
  // The stick is centred again first, so that only the vertical axis is left to measure.
  in.HandleEvent(Axis(SDL_CONTROLLER_AXIS_LEFTX, 0));
  // SDL counts this axis downwards, so Input has to flip the sign. The tolerance also covers the
  // uneven range: 32768 / 32767 is 1.00003.
  in.HandleEvent(Axis(SDL_CONTROLLER_AXIS_LEFTY, -32768));  // pushed away from the player
  EXPECT_NEAR(in.Vertical(), 1.0f, 1e-4);
  EXPECT_NEAR(in.Horizontal(), 0.0f, 1e-4);
}

TEST(Input, APressOnTheLeftStartsTheOnScreenJoystickAndDraggingSteers) {
  Input in;
  in.SetViewSize(1280, 720);
  in.SetStickRadius(50);
  in.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 200, 500));
  ASSERT_TRUE(in.JoystickState().active);
  // The press set the origin, and the drag is measured from it: 25 pixels of a radius of 50 give
  // 0.5.
  in.HandleEvent(Mouse(SDL_MOUSEMOTION, 225, 500));
  EXPECT_NEAR(in.Horizontal(), 0.5f, 1e-4);
  in.HandleEvent(Mouse(SDL_MOUSEMOTION, 200, 300));  // far past the radius: full up
  EXPECT_NEAR(in.Vertical(), 1.0f, 1e-4);
  // The pointer is 200 pixels above the origin, but the knob stops at the radius: 500 - 50 = 450.
  EXPECT_NEAR(in.JoystickState().knob.y, 450.0f, 1e-3) << "the knob stays on its ring";
  in.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 200, 300));
  EXPECT_FALSE(in.JoystickState().active);
  EXPECT_EQ(in.Axes(), Vec2(0, 0));

  in.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 1000, 500));  // the right side is for buttons
  EXPECT_FALSE(in.JoystickState().active);
  in.SetPointerCapture([](Vec2) { return true; });  // a UI button took this press
  in.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 1000, 500));
  // This press is on the left, where the joystick would start, so only the capture can keep it
  // inactive.
  in.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 100, 500));
  EXPECT_FALSE(in.JoystickState().active);
  // Three presses, two moves and two releases make seven, including those the joystick ignored or
  // the capture took.
  EXPECT_EQ(in.PointerEvents().size(), 7u) << "the UI still hears every pointer event";
}

TEST(Input, TheJoystickCanSitOnTheRightAndStayFixed) {
  Input in;
  in.SetViewSize(1280, 720);
  in.SetStickRadius(50);
  in.SetStickLayout(/*rightSide=*/true, /*fixed=*/false);
  in.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 200, 500));
  EXPECT_FALSE(in.JoystickState().active) << "the left is for buttons now";
  in.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 200, 500));
  in.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 1000, 500));
  ASSERT_TRUE(in.JoystickState().active);
  // With a layout that is not fixed, the origin is wherever the press lands.
  EXPECT_EQ(in.JoystickState().origin, Vec2(1000, 500));
  in.HandleEvent(Mouse(SDL_MOUSEBUTTONUP, 1000, 500));

  in.SetStickLayout(true, /*fixed=*/true);  // the centre stays put; a press steers from it
  // The fixed centre lies 144 pixels from the right and bottom edges, at (1136, 576). Pressing 25
  // pixels to its right steers at once, 25 / 50 = 0.5, without a drag.
  in.HandleEvent(Mouse(SDL_MOUSEBUTTONDOWN, 1280 - 144 + 25, 720 - 144));
  ASSERT_TRUE(in.JoystickState().active);
  EXPECT_EQ(in.JoystickState().origin, Vec2(1280 - 144, 720 - 144));
  EXPECT_NEAR(in.Horizontal(), 0.5f, 1e-4);
}

TEST(Input, TheLastDeviceTouchedIsKnown) {
  Input in;
  SDL_Event pad{};
  pad.type = SDL_CONTROLLERBUTTONDOWN;
  pad.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.x = 0.9f;
  const struct {
    SDL_Event e;
    Input::Device device;
  } cases[] = {{pad, Input::Device::Pad},
               {Key(SDL_SCANCODE_W, true), Input::Device::Keyboard},
               {finger, Input::Device::Touch},
               {Mouse(SDL_MOUSEBUTTONDOWN, 900, 100), Input::Device::Mouse},
               {Axis(SDL_CONTROLLER_AXIS_LEFTX, 3000), Input::Device::Mouse},  // a drifting stick
               {Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000), Input::Device::Pad}};
  // One Input runs through all the cases in order: the small stick value must leave Mouse from the
  // case before, while 30000 is past the dead zone and switches to Pad.
  for (const auto& c : cases) {
    in.HandleEvent(c.e);
    EXPECT_EQ(in.LastDevice(), c.device) << static_cast<int>(c.e.type);
  }
}

TEST(Input, ActionsArePressedForOneFrame) {
  Input in;
  in.HandleEvent(Key(SDL_SCANCODE_F, true));
  EXPECT_TRUE(in.ActionPressed("AutoFight"));
  EXPECT_FALSE(in.ActionPressed("Enter"));
  in.BeginFrame();
  EXPECT_FALSE(in.ActionPressed("AutoFight")) << "held is not pressed again";
  // A held key makes the system send further key-down events with repeat set; they must not count
  // as new presses.
  SDL_Event repeat = Key(SDL_SCANCODE_F, true);
  repeat.key.repeat = 1;
  in.HandleEvent(repeat);
  EXPECT_FALSE(in.ActionPressed("AutoFight"));
  in.HandleEvent(Key(SDL_SCANCODE_RETURN, true));
  EXPECT_TRUE(in.ActionPressed("Enter"));
}
