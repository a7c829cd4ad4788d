#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "creatures/TX_TextPool.h"
#include "creatures/TextTeXiao.h"
#include "data/ContentError.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/render/Interpolation.h"
#include "engine/render/Resources.h"
#include "engine/render/SdlRenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "world/CameraFollw.h"
#include "world/MapArt.h"
#include "world/MapFile.h"
#include "world/MiNiMapRanderTexture.h"
#include "world/PoolManager.h"

// The game's own field frame at 1280x720: the shipped field map drawn from its tiles with its
// props, the camera following with its light ring on, the minimap, 200 monsters and the
// floating numbers of the fight (four new ones a frame, each living about a second).
// Args: how far the monsters spread from the character (half width in world units: 150 puts
// them all on screen, 1200 over the map as the spawn points do), and how many there are.
static void GameFieldFrame(benchmark::State& state, bool headless) {
  setenv("SDL_VIDEODRIVER", headless ? "dummy" : "x11", 1);
  engine::Runtime rt;
  engine::SdlRenderDevice::Options o;
  o.headless = headless;
  o.vsync = false;
  std::unique_ptr<engine::SdlRenderDevice> device;
  try {
    device = std::make_unique<engine::SdlRenderDevice>(o);
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
    return;
  }
  engine::SdlRenderDevice* raw = device.get();
  rt.SetRenderDevice(std::move(device));
  engine::Templates::ResetInstance();
  PoolManager::ResetInstance();
  RegisterTeXiaoViews();

  ContentReport report;
  auto map = ReadMapFile(MapFilePath(VELMORRA_CONTENT_DIR, "Map2"), "Map2", nullptr, report);
  if (!map) {
    state.SkipWithError("no field map");
    return;
  }
  engine::Scene& scene = rt.StartScene();
  auto* follow = scene.CreateObject("Main Camera").AddComponent<CameraFollw>();
  mapart::AddMapArt(scene, *map);
  const engine::Vec2 centre = map->Size() * 0.5f;
  engine::Object& player = scene.CreateObject("Player");
  player.SetPosition(centre);
  follow->SetFollowObject(&player);
  follow->GetObject().SetPosition(centre);
  follow->SetZheZhaoSize(110);
  follow->OpenCloseZheZhao(true);
  scene.CreateObject("HUD").AddComponent<MiNiMapRanderTexture>();
  auto* texts = scene.CreateObject("TX_TextPool").AddComponent<TX_TextPool>();

  const float spread = static_cast<float>(state.range(0));
  std::vector<engine::Object*> monsters;
  for (int i = 0; i < state.range(1); ++i) {
    const uint32_t h = static_cast<uint32_t>(i) * 2654435761u;
    engine::Object& m = scene.CreateObject("GuaiWu");
    m.SetPosition(
        {centre.x + static_cast<float>(h % 1000) / 500.0f * spread - spread,
         centre.y + static_cast<float>((h >> 10) % 1000) / 500.0f * spread * 0.6f - spread * 0.6f});
    m.AddComponent<engine::SortGroup>();
    m.AddComponent<engine::Interpolated>();
    auto* body = scene.CreateObject("Sprite", &m).AddComponent<engine::Sprite>();
    body->SetPath("GuaiWuSprites/Guai_" + std::to_string(1 + i % 14));
    monsters.push_back(&m);
  }
  for (int i = 0; i < 60; ++i) rt.Frame(1.0f / 60);  // warm the caches and fill the pools
  int frame = 0;
  for (auto _ : state) {
    for (int k = 0; k < 4; ++k) {
      const engine::Vec2 at = monsters[(frame * 4 + k) % monsters.size()]->Position();
      texts->PlayDamageTextTX(static_cast<DamageEnum>(k % 4), at.x + 20, at.y, at.x, at.y + 20,
                              std::to_string(10 + frame % 90));
    }
    player.SetPosition(centre + engine::Vec2{(frame % 2) ? 1.0f : -1.0f, 0});
    rt.Frame(1.0f / 60);
    ++frame;
  }
  state.counters["sprites"] = raw->LastStats().sprites;
  state.counters["texts"] = raw->LastStats().texts;
  state.counters["tiles"] = raw->LastStats().tiles;
  state.SetLabel(raw->RendererName());
  PoolManager::ResetInstance();
}

static void BM_GameFieldFrameSoftware(benchmark::State& state) {
  GameFieldFrame(state, true);
}
BENCHMARK(BM_GameFieldFrameSoftware)
    ->Args({150, 50})
    ->Args({150, 200})
    ->Args({150, 800})
    ->Args({1200, 200})
    ->Unit(benchmark::kMillisecond);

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
