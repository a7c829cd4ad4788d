// The world's pause in the real field: the settings, the full panels and the window's focus
// stop it, the UI goes on, and closing or coming back lets it run again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "HudFixture.h"
#include "creatures/GuaiWu.h"
#include "engine/Runtime.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "ui/GameUIManager.h"
#include "hud/SheZhiUI.h"
#include "hud/ZanTingUI.h"
#include "world/ChangJingManager.h"

namespace {

class ZanTingTest : public HudFixture {
 protected:
  // Puts the character in a field with the player UI open, the state in which the pauses below can
  // take hold.
  void EnterField() {
    EnterTown();
    ASSERT_TRUE(EnterMap("Map1", 0));
    ASSERT_TRUE(UI().IsPlayerUIOpen());
  }
  // Only hands the event to the input and steps no frame, so the caller must step the runtime
  // before looking at the pause.
  static void Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    engine::Input::Instance().HandleEvent(e);
  }
  // Unlike Window, this steps a frame itself. Only the button-down event is sent; the Start case
  // calls this twice, to pause and to resume, with no release in between.
  void PadButton(int button) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(button);
    engine::Input::Instance().HandleEvent(e);
    StepFrames(Runtime(), 1);
    engine::Input::Instance().BeginFrame();
  }
  // A monster of the field right beside the character, ready to hit it.
  GuaiWu& Beside() {
    GuaiWu* m = ChangJingManager::Instance()->GetGuaiWu(1, player->GetObject().Position() +
                                                             engine::Vec2{20, 0});
    EXPECT_NE(m, nullptr);
    return *m;
  }
  // False also when the banner object is not found, so a false result means something only after a
  // true one, the order the pause test keeps.
  bool BannerShown() {
    engine::Object* b = ZanTingUI::Instance()->GetObject().FindChild("ZanTingCanvas");
    return b && b->ActiveSelf();
  }
};

TEST_F(ZanTingTest, EveryWayOfPausingStopsDamageAndTimeUntilItEnds) {
  EnterField();
  const struct {
    const char* name;
    std::function<void()> pause, resume;
    ZanTingUI::Reason reason;
  } cases[] = {
      {"Escape", [&] { PressKey(SDL_SCANCODE_ESCAPE); }, [&] { PressKey(SDL_SCANCODE_ESCAPE); },
       ZanTingUI::Reason::SheZhi},
      {"pad Start", [&] { PadButton(SDL_CONTROLLER_BUTTON_START); },
       [&] { PadButton(SDL_CONTROLLER_BUTTON_START); }, ZanTingUI::Reason::SheZhi},
      {"bag", [&] { PressKey(SDL_SCANCODE_I); }, [&] { PressKey(SDL_SCANCODE_ESCAPE); },
       ZanTingUI::Reason::Panel},
      {"attribute sheet", [&] { PressKey(SDL_SCANCODE_C); },
       [&] { PressKey(SDL_SCANCODE_ESCAPE); }, ZanTingUI::Reason::Panel},
      {"focus lost", [] { Window(SDL_WINDOWEVENT_FOCUS_LOST); },
       [] { Window(SDL_WINDOWEVENT_FOCUS_GAINED); }, ZanTingUI::Reason::Focus},
      {"minimised", [] { Window(SDL_WINDOWEVENT_MINIMIZED); },
       [] { Window(SDL_WINDOWEVENT_RESTORED); }, ZanTingUI::Reason::Minimised},
  };
  // Made once, before the loop, so the same monster stands beside the character through all the
  // cases and the final check.
  GuaiWu& monster = Beside();
  ZanTingUI& pause = *ZanTingUI::Instance();
  // The cases run one after another in the same field, so each resume must really leave the world
  // running for the next case to start from.
  for (const auto& c : cases) {
    c.pause();
    StepFrames(Runtime(), 1);
    EXPECT_EQ(pause.Why(), c.reason) << c.name;
    EXPECT_TRUE(BannerShown()) << c.name;
    // The snapshots are taken after the pausing frame, so they hold the stopped values. The clock
    // is then compared exactly: even one small step of time would fail.
    const double time = Runtime().Time();
    const int64_t hp = PM().PlayerHP();
    const uint64_t steps = Runtime().FixedStepCount();
    StepFrames(Runtime(), 180);  // three seconds beside the monster
    EXPECT_EQ(Runtime().Time(), time) << c.name;
    EXPECT_EQ(Runtime().FixedStepCount(), steps) << c.name;
    EXPECT_EQ(PM().PlayerHP(), hp) << c.name;
    c.resume();
    // Time is measured against the paused snapshot, so these two frames must already move the
    // clock.
    StepFrames(Runtime(), 2);
    EXPECT_FALSE(pause.IsPaused()) << c.name;
    EXPECT_FALSE(BannerShown()) << c.name;
    EXPECT_GT(Runtime().Time(), time) << c.name;
  }
  // Unpaused, the same monster does hit: the stillness above was the pause.
  const int64_t hp = PM().PlayerHP();
  // The monster's death also ends the wait, so a fight that goes the other way does not run for
  // the full ten seconds. The check after it then tells whether a hit really landed.
  EXPECT_TRUE(RunUntil([&] { return PM().PlayerHP() < hp || monster.IsDead(); }, 10.0));
  EXPECT_LT(PM().PlayerHP(), hp);
}

TEST_F(ZanTingTest, WithTheSettingOffAnOpenBagLeavesTheWorldRunning) {
  EnterField();
  SheZhiUI& settings = *SheZhiUI::Instance();
  EXPECT_TRUE(settings.Settings().zanTing) << "on by default";
  // Changed through the toggle, not the stored value, so the path from the widget to the setting
  // is tested too.
  settings.Widgets().zanTing->SetIsOn(false);
  EXPECT_FALSE(settings.Settings().zanTing);
  PressKey(SDL_SCANCODE_I);
  ASSERT_TRUE(UI().BeiBaoUI()->ActiveSelf());
  // Taken with the bag already open, so the later comparison shows that time passes behind it.
  const double time = Runtime().Time();
  StepFrames(Runtime(), 10);
  EXPECT_FALSE(ZanTingUI::Instance()->IsPaused());
  EXPECT_GT(Runtime().Time(), time);
  // The settings themselves always pause.
  UI().OpenCloseSheZhi(true);
  // The setting is still off at this point, so the pause found next cannot depend on it.
  StepFrames(Runtime(), 1);
  EXPECT_TRUE(ZanTingUI::Instance()->IsPaused());
}

TEST_F(ZanTingTest, TheStartScreensAndAMapLoadAreNeverPaused) {
  ASSERT_TRUE(BootToStart());
  // Focus is lost once here and never given back. The same loss must be ignored on the start
  // screens and during the load, yet still count once the world is in play.
  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  StepFrames(Runtime(), 2);
  EXPECT_FALSE(ZanTingUI::Instance()->IsPaused()) << "no world is in play on the start screens";
  Game().JinRuGame();
  // Both conditions are needed: the player UI must be open and the loading screen gone before the
  // pause may set in.
  EXPECT_TRUE(RunUntil([&] { return UI().IsPlayerUIOpen() && !UI().IsLoadingOpen(); }))
      << "a load finishes in the background";
  StepFrames(Runtime(), 1);
  EXPECT_EQ(ZanTingUI::Instance()->Why(), ZanTingUI::Reason::Focus) << "then the world waits";
}

}  // namespace
