/*
 * Drives the settings panel through its own widgets and checks that a choice acts at once and is
 * still there after a restart. Most tests boot the game, open the panel, step a frame and set a
 * slider, list or key row; then they compare the widget with the part of the game it controls.
 * Restart boots a second game on the same stored data, so values seen afterwards were loaded. One
 * test needs no game and only reads stored frame rates, and the last draws both pages to pictures.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "GameFixture.h"
#include "HeadlessDevice.h"
#include "KeyPress.h"
#include "core/GameManager.h"
#include "sound/MusicManager.h"
#include "data/LanguageDataManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/input/UiInput.h"
#include "engine/ui/UiSystem.h"
#include "player/PlayerManager.h"
#include "hud/SheZhiSettings.h"
#include "hud/SheZhiUI.h"
#include "world/CameraFollw.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Light2D.h"
#include "hud/SheZhi_HeYao.h"

namespace {

class SheZhiTest : public GameFixture {
 protected:
  SheZhiTest() {
    // The input instance outlives a fixture, so held keys and rebound actions are dropped before
    // and after each test.
    engine::Input::ResetInstance();
    config.contentDir = testsupport::RealContent();  // the panel's texts
  }
  ~SheZhiTest() override { engine::Input::ResetInstance(); }

  void Start() {
    ASSERT_TRUE(BootToStart());
  }
  // The old game ends before the input is reset and the new one boots. Widgets and references
  // taken before this call belong to the old game and have to be fetched again.
  void Restart() {
    Reset();
    engine::Input::ResetInstance();
    Start();
  }
  // Looked up on each call, so it also finds the new panel after a Restart.
  SheZhiUI& Panel() { return *SheZhiUI::Instance(); }
  const SheZhiUI::View& View() { return Panel().Widgets(); }
  engine::ui::Text& HeYaoLabel(int i) {
    return *View().heYao[static_cast<size_t>(i)]->WenBenText.Get();
  }
  // This member hides the free function of the same name, so the call needs the leading ::.
  void PressKey(SDL_Scancode key) { ::PressKey(Runtime(), key); }
};

TEST_F(SheZhiTest, ThresholdSlidersStayBetweenTenAndNinetyPercentAndAreSavedAtOnce) {
  Start();
  Panel().OpenClose(true);
  StepFrames(Runtime(), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(HeYaoLabel(i).Value(), "50%") << i;
  // 0.05 lies under the lower bound and is raised to 0.1. The slider, its label and the player's
  // value must all show the corrected number, as 1.0 below must come out as 90%.
  View().heYao[0]->HuaGan->SetValue(0.05f);
  EXPECT_FLOAT_EQ(View().heYao[0]->HuaGan->Value(), 0.1f);
  EXPECT_EQ(HeYaoLabel(0).Value(), "10%");
  EXPECT_FLOAT_EQ(PlayerManager::Instance().HeHongFloat(), 0.1f);
  View().heYao[2]->HuaGan->SetValue(1.0f);
  EXPECT_EQ(HeYaoLabel(2).Value(), "90%");
  View().heYao[1]->HuaGan->SetValue(0.33f);
  EXPECT_EQ(HeYaoLabel(1).Value(), "33%");

  Restart();
  // Read before the panel is opened: the third slider's value has to reach the player from the
  // stored data, not through the widget.
  EXPECT_FLOAT_EQ(PlayerManager::Instance().ChiShiFloat(), 0.9f);
  Panel().OpenClose(true);
  StepFrames(Runtime(), 1);
  EXPECT_EQ(HeYaoLabel(0).Value(), "10%");
  EXPECT_EQ(HeYaoLabel(1).Value(), "33%");
}

// Volume, language, UI scale and a key binding changed on the panel, the game restarted.
TEST_F(SheZhiTest, ChoicesTakeEffectAtOnceAndComeBackAfterARestart) {
  Start();
  Panel().OpenClose(true);
  StepFrames(Runtime(), 1);
  View().bgm->SetValue(0.2f);
  EXPECT_FLOAT_EQ(MusicManager::Instance()->BGMVolume(), 0.2f);
  View().language->SetValue(2);
  StepFrames(Runtime(), 1);
  EXPECT_EQ(LanguageDataManager::Instance().CurrentLanguage(), 2);
  EXPECT_EQ(View().language->captionText->Value(), "English");
  View().uiScale->SetValue(1.25f);
  EXPECT_FLOAT_EQ(engine::ui::UiSystem::Of(Runtime()).UiScale(), 1.25f);
  int paced = -1;
  Panel().zhenLvHandler = [&paced](int rate) { paced = rate; };
  // The list holds positions, not rates: entry 2 stands for 30 frames per second, which is what
  // the handler receives and what the settings keep.
  View().zhenLv->SetValue(2);
  EXPECT_EQ(paced, 30);
  Panel().ShowPage(1);
  StepFrames(Runtime(), 1);
  const auto& row = View().keyRows[4];  // auto-fight
  ASSERT_EQ(row.action, "AutoFight");
  // Pressing the row only starts the wait. The first G is taken as the new binding and ends it;
  // the second arrives as an ordinary key and must leave the binding alone.
  row.key->Press();
  StepFrames(Runtime(), 1);
  EXPECT_TRUE(Panel().IsWaitingForKey());
  PressKey(SDL_SCANCODE_G);
  EXPECT_FALSE(Panel().IsWaitingForKey());
  PressKey(SDL_SCANCODE_G);
  EXPECT_EQ(Panel().Bindings().Key("AutoFight"), SDL_SCANCODE_G);

  Restart();
  EXPECT_FLOAT_EQ(MusicManager::Instance()->BGMVolume(), 0.2f);
  EXPECT_EQ(LanguageDataManager::Instance().CurrentLanguage(), 2);
  EXPECT_FLOAT_EQ(engine::ui::UiSystem::Of(Runtime()).UiScale(), 1.25f);
  EXPECT_EQ(Panel().Settings().zhenLv, 30);
  EXPECT_EQ(View().zhenLv->Value(), 2);
  EXPECT_EQ(Panel().Bindings().Key("AutoFight"), SDL_SCANCODE_G);
  // Restart made a new input instance, so this shows that the loaded binding was also applied to
  // it and not just read.
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_G;
  engine::Input::Instance().HandleEvent(e);
  EXPECT_TRUE(engine::Input::Instance().ActionPressed("AutoFight"));
  Panel().OpenClose(true);
  StepFrames(Runtime(), 1);
  EXPECT_FLOAT_EQ(View().bgm->Value(), 0.2f);
  EXPECT_EQ(View()
                .keyRows[4]
                .key->GetObject()
                .FindChild("Text")
                ->GetComponent<engine::ui::Text>()
                ->Value(),
            "G");
}

// The far camera shows more of the world, with the light ring and the minimap grown to match;
// the choice is kept for the next start.
TEST_F(SheZhiTest, TheCameraDistanceWidensTheViewTheLightAndTheMinimap) {
  ASSERT_TRUE(StartIn("Map1", 0));
  CameraFollw* camera = CameraFollw::Instance();
  ASSERT_NE(camera, nullptr);
  engine::Camera2D* main = camera->MainCamera();
  // The near values are taken before the change, as the checks below compare ratios with them.
  const float nearSize = main->OrthographicSize();
  const float nearLight = camera->GetLight2D()->OuterRadius();
  Panel().OpenClose(true);
  StepFrames(Runtime(), 1);
  View().jingTou->SetValue(2);
  StepFrames(Runtime(), 1);
  EXPECT_FLOAT_EQ(main->OrthographicSize(), 120.0f);
  EXPECT_NEAR(camera->GetLight2D()->OuterRadius() / nearLight, 120.0f / nearSize, 1e-4f);
  EXPECT_FLOAT_EQ(camera->ZheZhaoSize(), nearLight) << "the character's view radius is unchanged";
  engine::Camera2D* mini = nullptr;
  for (engine::Camera2D* c : Runtime().FindComponents<engine::Camera2D>(true)) {
    if (c->GetObject().Name() == "MiNiMapCamera") mini = c;
  }
  ASSERT_NE(mini, nullptr);
  // The product is about 7.41. With a near size of 72 that means a minimap size of about 533,
  // which is 320 widened by the same 120/72 as the main view.
  EXPECT_NEAR(mini->OrthographicSize() / nearSize, 120.0f / 72.0f * 320.0f / 72.0f, 1e-3f);

  Restart();
  EXPECT_EQ(Panel().Settings().jingTou, 2);
  // The restart ends in the start scene, not in Map1, and the camera there already has the far
  // size.
  EXPECT_FLOAT_EQ(CameraFollw::Instance()->MainCamera()->OrthographicSize(), 120.0f);
}

// A slider the mouse set keeps its value while movement keys are held and pressed: only keys
// or the pad that moved the focus onto it may change it.
TEST_F(SheZhiTest, MovementKeysLeaveASliderThePointerSet) {
  Start();
  engine::ui::AttachUiInput(Runtime());
  Panel().OpenClose(true);
  StepFrames(Runtime(), 1);
  engine::ui::UiSystem& ui = engine::ui::UiSystem::Of(Runtime());
  engine::ui::Slider& slider = *View().heYao[0]->HuaGan.Get();
  const engine::ui::Rect r = engine::ui::RectOf(slider.GetObject()).WorldRect();
  // The pointer's y counts from the top and the rectangle's from the bottom, so the slider's
  // centre is flipped by the window's height.
  const engine::Vec2 at{r.x + r.w * 0.5f, ui.WindowSize().y - (r.y + r.h * 0.5f)};
  ASSERT_TRUE(ui.PointerDown(0, at));
  ASSERT_TRUE(ui.PointerUp(0, at));
  // The value is read back after the click, so the test does not depend on where exactly the knob
  // landed.
  const float set = slider.Value();
  SDL_Event held{};
  held.type = SDL_KEYDOWN;
  held.key.keysym.scancode = SDL_SCANCODE_D;
  for (int i = 0; i < 30; ++i) {
    // Only the first event is a fresh press; the other 29 are marked as repeats, as a held key
    // sends them.
    held.key.repeat = i > 0;
    engine::Input::Instance().HandleEvent(held);
    StepFrames(Runtime(), 1);
    engine::Input::Instance().BeginFrame();
  }
  // Two steps right and one left do not cancel out, so arrows that did move the knob would leave a
  // difference.
  for (SDL_Scancode k : {SDL_SCANCODE_RIGHT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_LEFT}) PressKey(k);
  EXPECT_FLOAT_EQ(slider.Value(), set) << "the arrows moved the focus, not the knob";
}

// A hand-edited frame rate that is not offered falls back to the display's.
TEST(SheZhiSettings, OnlyTheOfferedFrameRatesAreRead) {
  testsupport::TempDir dir;
  engine::Prefs prefs(dir.Path() / "prefs.json");
  // Pairs of the stored value and the one read back. 0 is the display's own rate; 45 and -1 are
  // not offered and both become 0.
  for (const auto& [stored, read] : {std::pair{0, 0}, {30, 30}, {60, 60}, {45, 0}, {-1, 0}}) {
    prefs.SetInt(SheZhiSettings::kZhenLvKey, stored);
    EXPECT_EQ(SheZhiSettings::Load(prefs).zhenLv, read) << stored;
  }
}

// The panel as drawn; VELMORRA_SCREENSHOT_DIR keeps the pictures.
TEST_F(SheZhiTest, ThePanelIsDrawn) {
  engine::SdlRenderDevice* screen = AttachHeadlessDevice(Runtime());
  Start();
  Panel().OpenClose(true);
  StepFrames(Runtime(), 2);
  const char* dir = std::getenv("VELMORRA_SCREENSHOT_DIR");
  // Without the variable the pictures go into the test's own data directory.
  const std::filesystem::path out = dir ? std::filesystem::path(dir) : dataDir.Path();
  ASSERT_TRUE(screen->SaveScreenshot(Runtime(), out / "settings.png"));
  EXPECT_GT(screen->LastStats().uiCommands, 50) << "frames, widgets and their labels";
  Panel().ShowPage(1);
  StepFrames(Runtime(), 2);
  ASSERT_TRUE(screen->SaveScreenshot(Runtime(), out / "settings_controls.png"));
}

}  // namespace
