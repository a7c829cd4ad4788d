#include <benchmark/benchmark.h>

#include <memory>

#include "GameStart.h"
#include "engine/Runtime.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/ui/Button.h"
#include "hud/PlayerUIXinXi.h"

// What a player waits for: the game started and the town's first frame drawn, and the frame
// that opens a panel for the first time in a run. Each iteration starts a new game (its
// device, start scene and data folder); the checks that run once per process (our blends
// against SDL's) are paid in the first one only, as in a real run.
namespace {

// From the device opened to the town's first frame drawn, in memory at 1280x720.
void BM_GameStartToTown(benchmark::State& state) {
  for (auto _ : state) {
    auto game = std::make_unique<gamestart::Game>(true);
    if (!game->error.empty() || !game->ToTown()) {
      state.SkipWithError(game->error.c_str());
      return;
    }
    engine::Runtime::Instance().Frame(1.0f / 60);
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GameStartToTown)->Unit(benchmark::kMillisecond)->Iterations(3);

// The HUD's top buttons, in their order on screen.
engine::ui::Button* TopButton(int which) {
  PlayerUIXinXi* hud = PlayerUIXinXi::Instance();
  if (!hud) return nullptr;
  switch (which) {
    case 0:
      return hud->PlayerButton.Get();
    case 1:
      return hud->BeiBaoButton.Get();
    case 2:
      return hud->GengDuoButton.Get();
    default:
      return hud->SheZhiButton.Get();
  }
}

// The timed part, apart so that a profiler can be pointed at it.
[[gnu::noinline]] void PressAndDraw(engine::ui::Button& button, engine::Runtime& rt) {
  button.onClick.Invoke();
  rt.Frame(1.0f / 60);
}

// Arg: the button pressed in the town (0 attributes, 1 bag, 2 more, 3 settings); the time of
// the press and the frame that shows what it opened.
void BM_GameOpenPanel(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<gamestart::Game>(true);
    if (!game->error.empty() || !game->ToTown()) {
      state.SkipWithError(game->error.c_str());
      return;
    }
    engine::Runtime& rt = engine::Runtime::Instance();
    for (int i = 0; i < 30; ++i) rt.Frame(1.0f / 60);
    engine::ui::Button* button = TopButton(static_cast<int>(state.range(0)));
    if (!button) {
      state.SkipWithError("no such button");
      return;
    }
    state.ResumeTiming();
    PressAndDraw(*button, rt);
    state.PauseTiming();
    state.counters["ui"] = game->device->LastStats().uiCommands;
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GameOpenPanel)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
