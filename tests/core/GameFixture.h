#pragma once

#include <gtest/gtest.h>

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
  for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
    if (done()) return true;
    StepFrames(Runtime(), 1);
  }
  return done();
}
