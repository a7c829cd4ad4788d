#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/GameConfig.h"
#include "support/TestSupport.h"

class GameManager;
class TiShiManager;
class GameUIManager;
namespace engine {
class Runtime;
}

/// The real start scene on the fixture content, with a fresh data folder. Nothing starts until
/// Boot(); every test begins from empty singletons.
class GameFixture : public ::testing::Test {
 protected:
  GameFixture();
  ~GameFixture() override;

  /// Builds the start scene and runs one frame (the version check starts).
  void Boot();
  /// Drops the start scene and every singleton; the next Boot starts from nothing.
  void Reset();
  /// Runs frames until `done` holds or `seconds` of game time have passed.
  template <class Pred>
  bool RunUntil(Pred done, double seconds = 5.0);
  /// Loads `map` at spawn point `spawn` and runs until it has loaded and the character has
  /// been placed in it.
  bool EnterMap(const std::string& map, int spawn);
  /// Boot(), then runs until the version check has let the game start.
  ::testing::AssertionResult BootToStart();
  /// BootToStart(), then EnterMap(map, spawn): the character in that map.
  ::testing::AssertionResult StartIn(const std::string& map, int spawn);

  engine::Runtime& Runtime();
  GameManager& Game();
  TiShiManager& TiShi();
  GameUIManager& UI();

  testsupport::TempDir dataDir;
  GameConfig config;
};

void StepFrames(engine::Runtime& runtime, int frames);

template <class Pred>
bool GameFixture::RunUntil(Pred done, double seconds) {
  // At least `seconds` of game time; on a loaded machine also up to 20 s of wall time, since
  // the local server answers on its own thread, in wall time.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (int i = 0;; ++i) {
    if (done()) return true;
    if (i >= static_cast<int>(seconds * 60.0) && std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    StepFrames(Runtime(), 1);
  }
}
