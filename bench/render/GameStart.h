#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/presentation/Presentation.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/LoadSceneManager.h"
#include "core/Managers.h"
#include "core/StartScene.h"
#include "creatures/Player.h"
#include "engine/http/Http.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/input/Input.h"
#include "pool/PoolManager.h"

// The real start scene on the shipped content, drawn at 1280x720 as the game draws it, with a
// fresh data folder: what the benchmarks of the game's own frames and start build on.
namespace gamestart {

namespace fs = std::filesystem;

inline void ResetGame() {
  engine::Runtime::ResetInstance();
  engine::Http::ResetInstance();
  engine::Prefs::ResetInstance();
  engine::Templates::ResetInstance();
  engine::Input::ResetInstance();
  PoolManager::ResetInstance();
  Managers::Reset();
}

template <class Pred>
bool RunUntil(engine::Runtime& rt, Pred done, int frames = 1200) {
  for (int i = 0; i < frames; ++i) {
    if (done()) return true;
    rt.Frame(1.0f / 60);
  }
  return done();
}

inline bool MapLoaded() {
  const LoadSceneManager* loader = LoadSceneManager::Instance();
  const Player* player = Player::Instance();
  return loader && !loader->IsLoading() && player && player->InitCount() > 0 &&
         player->GetObject().ActiveInHierarchy();
}

struct Game {
  fs::path data;
  engine::SdlRenderDevice* device = nullptr;
  std::string error;

  /// The device and the start scene; no frame has run yet.
  explicit Game(bool headless) {
    data = fs::temp_directory_path() / ("velmorra-bench-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    ResetGame();
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    if (headless) {
      setenv("SDL_VIDEODRIVER", "dummy", 1);
    } else {
      setenv("SDL_VIDEODRIVER", "x11", 1);
      unsetenv("SDL_RENDER_DRIVER");  // a headless run before this one chose the software one
    }
    engine::Runtime& rt = engine::Runtime::Instance();
    presentation::Options view;
    view.headless = headless;
    view.vsync = false;
    view.artRoot = fs::path(VELMORRA_CONTENT_DIR) / "art";
    if (!presentation::Open(rt, view)) {
      error = "no render device";
      return;
    }
    device = presentation::Device();
    GameConfig config;
    config.contentDir = VELMORRA_CONTENT_DIR;
    config.dataDir = data;
    config.prefsFile = data / "prefs.json";
    config.installedVersion = "1.0.0";
    BuildStartScene(rt, config);
  }
  ~Game() {
    ResetGame();
    fs::remove_all(data);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  /// Runs the start until the game may begin, then enters the town and runs until it has
  /// loaded. False (and `error`) when either does not happen.
  bool ToTown() {
    engine::Runtime& rt = engine::Runtime::Instance();
    GameManager* game = GameManager::Instance();
    if (!RunUntil(rt, [&] { return game->GameIsStart(); })) {
      error = "the game did not start";
      return false;
    }
    game->JinRuGame();
    if (!RunUntil(rt, MapLoaded)) {
      error = "the town did not load";
      return false;
    }
    return true;
  }
  /// From the town into another map, until it has loaded.
  bool ToMap(const std::string& map) {
    engine::Runtime& rt = engine::Runtime::Instance();
    GameManager::Instance()->LoadMap(map, 0);
    rt.Frame(1.0f / 60);
    if (RunUntil(rt, MapLoaded)) return true;
    error = "the map " + map + " did not load";
    return false;
  }
};

}  // namespace gamestart
