#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "GameStart.h"
#include "creatures/Player.h"
#include "creatures/TX_TextPool.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/render/Interpolation.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiSystem.h"
#include "quests/QuestClass.h"
#include "quests/QuestDataManager.h"
#include "ui/GameUIManager.h"
#include "hud/PlayerUIXinXi.h"

// The game's own field frame at 1280x720, built as the game builds it: the real start scene
// on the shipped content, entered through the town into the field map "Map2" with the HUD up
// (bars, belt, buttons, the quest tracker with the map's three quests, the minimap), the
// camera following with its light ring, the map's own monsters, plus N monster pictures
// around the character and the floating numbers of a fight (four new ones a frame, each
// living about a second).
namespace {

struct GameField {
  gamestart::Game game;
  engine::SdlRenderDevice* device = nullptr;
  engine::Object* player = nullptr;
  engine::Vec2 centre;
  std::vector<engine::Object*> monsters;
  std::string error;

  GameField(bool headless, float spread, int count) : game(headless), device(game.device) {
    if (!game.error.empty() || !game.ToTown() || !game.ToMap("Map2")) {
      error = game.error;
      return;
    }
    engine::Runtime& rt = engine::Runtime::Instance();
    // The field's quests, accepted as from their giver: the tracker lists them.
    for (int id : {7, 8, 11}) QuestDataManager::Instance().AddRenWu(std::make_shared<QuestClass>(id));
    if (PlayerUIXinXi* hud = PlayerUIXinXi::Instance()) hud->GengXinRenWuYuLian(true);

    player = &Player::Instance()->GetObject();
    centre = player->Position();
    engine::Scene& scene = player->GetScene();
    for (int i = 0; i < count; ++i) {
      const uint32_t h = static_cast<uint32_t>(i) * 2654435761u;
      engine::Object& m = scene.CreateObject("GuaiWu");
      m.SetPosition({centre.x + static_cast<float>(h % 1000) / 500.0f * spread - spread,
                     centre.y + static_cast<float>((h >> 10) % 1000) / 500.0f * spread * 0.6f -
                         spread * 0.6f});
      m.AddComponent<engine::SortGroup>();
      m.AddComponent<engine::Interpolated>();
      auto* body = scene.CreateObject("Sprite", &m).AddComponent<engine::Sprite>();
      body->SetPath("GuaiWuSprites/Guai_" + std::to_string(1 + i % 14));
      monsters.push_back(&m);
    }
    for (int i = 0; i < 60; ++i) rt.Frame(1.0f / 60);  // warm the caches and fill the pools
  }
  void Frame(int frame) {
    if (TX_TextPool* texts = TX_TextPool::Instance(); texts && !monsters.empty()) {
      for (int k = 0; k < 4; ++k) {
        const engine::Vec2 at = monsters[(frame * 4 + k) % monsters.size()]->Position();
        texts->PlayDamageTextTX(static_cast<DamageEnum>(k % 4), at.x + 20, at.y, at.x,
                                at.y + 20, std::to_string(10 + frame % 90));
      }
    }
    player->SetPosition(centre + engine::Vec2{(frame % 2) ? 1.0f : -1.0f, 0});
    engine::Runtime::Instance().Frame(1.0f / 60);
  }
};

void Counters(benchmark::State& state, const engine::SdlRenderDevice& device) {
  state.counters["sprites"] = device.LastStats().sprites;
  state.counters["texts"] = device.LastStats().texts;
  state.counters["tiles"] = device.LastStats().tiles;
  state.counters["ui"] = device.LastStats().uiCommands;
  state.counters["lights"] = device.LastStats().lights;
  state.SetLabel(device.RendererName());
}

// Args: how far the monsters spread from the character (half width in world units: 150 puts
// them all on screen, 1200 over the map as the spawn points do), and how many there are.
// `hud` false hides the HUD (and with it the minimap): the difference is what the UI costs.
void GameFieldFrame(benchmark::State& state, bool headless, bool hud = true) {
  GameField field(headless, static_cast<float>(state.range(0)), static_cast<int>(state.range(1)));
  if (!field.error.empty()) {
    state.SkipWithError(field.error.c_str());
    return;
  }
  if (!hud) GameUIManager::Instance()->OpenClosePlayerUI(false);
  int frame = 0;
  int64_t minimaps = 0;
  for (auto _ : state) {
    field.Frame(frame++);
    minimaps += field.device->LastStats().targets;
  }
  Counters(state, *field.device);
  // The share of frames that drew the minimap's picture again (1: every frame).
  state.counters["minimap"] = frame ? static_cast<double>(minimaps) / frame : 0.0;
}

}  // namespace

static void BM_GameFieldFrameSoftware(benchmark::State& state) {
  GameFieldFrame(state, true);
}
BENCHMARK(BM_GameFieldFrameSoftware)
    ->Args({150, 50})
    ->Args({150, 200})
    ->Args({150, 800})
    ->Args({1200, 200})
    ->Unit(benchmark::kMillisecond);

// The same frame without the HUD, tracker and minimap.
static void BM_GameFieldFrameSoftwareNoHud(benchmark::State& state) {
  GameFieldFrame(state, true, false);
}
BENCHMARK(BM_GameFieldFrameSoftwareNoHud)->Args({150, 200})->Unit(benchmark::kMillisecond);

// The UI's own CPU side on the same frame: laying out every canvas and building its draw list,
// as the device does each drawn frame.
static void BM_GameHudLayout(benchmark::State& state) {
  GameField field(true, 150.0f, 0);
  if (!field.error.empty()) {
    state.SkipWithError(field.error.c_str());
    return;
  }
  engine::ui::UiSystem& ui = engine::ui::UiSystem::Of(engine::Runtime::Instance());
  engine::ui::DrawList list;
  for (auto _ : state) {
    ui.Layout(1280.0f, 720.0f);
    ui.BuildDrawList(list);
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["ui"] = static_cast<double>(list.size());
}
BENCHMARK(BM_GameHudLayout)->Unit(benchmark::kMicrosecond);

static void BM_GameFieldFrameWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display");
    return;
  }
  GameFieldFrame(state, false);
}
BENCHMARK(BM_GameFieldFrameWindow)
    ->Args({150, 200})
    ->Args({1200, 200})
    ->Unit(benchmark::kMillisecond);
