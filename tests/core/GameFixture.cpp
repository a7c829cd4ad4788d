/*
 * Builds the whole game around a test and moves it forward in steps of 1/60 s. A test changes
 * `config` after construction and before Boot, which is where the start scene receives it. StartIn
 * chains BootToStart and EnterMap, and both wait by stepping frames until their condition holds.
 * Game, TiShi and UI dereference singletons, so they may be called only after Boot has built the
 * scene.
 */
#include "GameFixture.h"

#include <thread>

#include "core/GameManager.h"
#include "core/LoadSceneManager.h"
#include "core/Managers.h"
#include "core/StartScene.h"
#include "creatures/Player.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/http/Http.h"
#include "engine/prefs/Prefs.h"
#include "support/ResetGlobals.h"
#include "ui/GameUIManager.h"
#include "ui/TiShiManager.h"

GameFixture::GameFixture() {
  // Clears what an earlier test in the same process may have left, before this one sets anything.
  testsupport::ResetGlobals();
  engine::Log::SetEchoLevel(engine::LogLevel::Error);
  config.contentDir = testsupport::FixtureContent();
  config.dataDir = dataDir.Path();
  config.prefsFile = dataDir.Path() / "prefs.json";
  config.installedVersion = "1.2.0";
}

GameFixture::~GameFixture() {
  testsupport::ResetGlobals();
}

void GameFixture::Reset() {
  testsupport::ResetGlobals();
}

void GameFixture::Boot() {
  BuildStartScene(Runtime(), config);
  StepFrames(Runtime(), 1);
}

engine::Runtime& GameFixture::Runtime() {
  return engine::Runtime::Instance();
}
::testing::AssertionResult GameFixture::BootToStart() {
  Boot();
  if (!RunUntil([&] { return Game().GameIsStart(); }))
    return ::testing::AssertionFailure() << "the game did not start";
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameFixture::StartIn(const std::string& map, int spawn) {
  // Passes the first stage's own message on, so a failed start isn't reported as a failed map
  // load.
  if (auto started = BootToStart(); !started) return started;
  if (!EnterMap(map, spawn))
    return ::testing::AssertionFailure() << map << " did not load with the character in it";
  return ::testing::AssertionSuccess();
}

bool GameFixture::EnterMap(const std::string& map, int spawn) {
  Game().LoadMap(map, spawn);
  return RunUntil([] {
    const Player* player = Player::Instance();
    // The null check comes first because the condition can run before a character exists.
    return !LoadSceneManager::Instance()->IsLoading() && player && player->InitCount() > 0;
  });
}

GameManager& GameFixture::Game() {
  return *GameManager::Instance();
}
TiShiManager& GameFixture::TiShi() {
  return *TiShiManager::Instance();
}
GameUIManager& GameFixture::UI() {
  return *GameUIManager::Instance();
}

void StepFrames(engine::Runtime& runtime, int frames) {
  for (int i = 0; i < frames; ++i) {
    runtime.Frame(1.0f / 60.0f);
    // The version request is answered by a server thread; give it a moment between frames.
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
}
