// Puts a field map on screen the way the game draws it, for a few seconds of real frames,
// and writes the last frame: `presentation_scene OUT.png SECONDS [--headless] [--small] [MAP]`.
// The window test runs it under a virtual display; the README's pictures come from it.
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "app/presentation/Presentation.h"
#include "art/CharacterRig.h"
#include "data/ContentError.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/render/Interpolation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/sdl/SdlRenderDevice.h"
#include "world/CameraFollw.h"
#include "world/MapArt.h"
#include "world/MapFile.h"
#include "world/MiNiMapRanderTexture.h"

namespace {

engine::SpriteRenderer* Add(engine::Object& parent, const std::string& path, engine::Vec2 at,
                            int order, int layer = engine::sorting::kWorld) {
  engine::Object& o = parent.GetScene().CreateObject("Layer", &parent);
  o.SetLocalPosition(at);
  auto* s = o.AddComponent<engine::SpriteRenderer>();
  s->SetPath(path);
  s->SetSortingOrder(order);
  s->SetSortingLayer(layer);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: presentation_scene OUT.png SECONDS [--headless] [--small] [MAP]\n";
    return 2;
  }
  const std::string out = argv[1];
  const double seconds = std::atof(argv[2]);
  bool headless = false;
  bool small = false;  // half size, for the README's pictures
  std::string mapId = "Map2";
  for (int i = 3; i < argc; ++i) {
    if (std::string(argv[i]) == "--headless") {
      headless = true;
    } else if (std::string(argv[i]) == "--small") {
      small = true;
    } else {
      mapId = argv[i];
    }
  }
  const std::filesystem::path content = VELMORRA_CONTENT_DIR;

  engine::Runtime& rt = engine::Runtime::Instance();
  presentation::Options options;
  options.headless = headless;
  if (small) options.width = 640, options.height = 360;
  options.artRoot = content / "art";
  if (!presentation::Open(rt, options)) return 1;
  std::cout << "renderer " << presentation::Device()->RendererName() << '\n';

  ContentReport report;
  auto map = ReadMapFile(MapFilePath(content, mapId), mapId, nullptr, report);
  if (!map) {
    std::cerr << "cannot read " << mapId << '\n';
    return 1;
  }
  engine::Scene& scene = rt.StartScene();
  engine::Object& camObject = scene.CreateObject("Main Camera");
  auto* follow = camObject.AddComponent<CameraFollw>();
  mapart::AddMapArt(scene, *map);

  const engine::Vec2 spawn = map->PlayerSpawn(0).value_or(map->Size() * 0.5f);
  engine::Object& player = scene.CreateObject("Player");
  player.SetPosition(spawn);
  player.AddComponent<engine::SortGroup>();
  player.AddComponent<engine::Interpolated>();
  const std::pair<const char*, const char*> layers[] = {
      {"Jiao_R", "PlayerSprite/Jiao_R_0"},   {"Jiao_L", "PlayerSprite/Jiao_L_0"},
      {"Shou_R", "PlayerSprite/Shou_0"},     {"Shen", "PlayerSprite/Shen_0"},
      {"Tou", "PlayerSprite/Tou_0"},         {"YanJingWaiXiang", "PlayerSprite/YanJing_0_00"},
      {"TouFa", "PlayerSprite/TouFa_0"},     {"Shou_L", "PlayerSprite/Shou_0"},
      {"WuQi_L", "ZhuangBeiSprite/ZB_2002"}, {"YingZi", "PlayerSprite/YingZi"}};
  for (auto [name, path] : layers) {
    const art::RigLayer* rig = art::FindRigLayer(name);
    Add(player, path, rig->offset, rig->order,
        std::string(name) == "YingZi" ? engine::sorting::kDecal : engine::sorting::kWorld);
  }
  follow->SetFollowObject(&player);
  follow->GetObject().SetPosition(spawn);
  follow->SetZheZhaoSize(110);
  follow->OpenCloseZheZhao(true);
  auto* minimap = scene.CreateObject("HUD").AddComponent<MiNiMapRanderTexture>();
  if (small) minimap->RT_X = minimap->RT_Y = 110;

  engine::Object& pack = scene.CreateObject("GuaiWu");
  for (int i = 0; i < 8; ++i) {
    const float a = i * 0.785f;
    engine::Object& m = scene.CreateObject("GuaiWu", &pack);
    m.SetPosition({spawn.x + std::cos(a) * (50.0f + 12 * (i % 3)),
                   spawn.y + std::sin(a) * (40.0f + 10 * (i % 2))});
    m.AddComponent<engine::SortGroup>();
    auto* body = Add(m, "GuaiWuSprites/Guai_" + std::to_string(1 + i), {0, 0}, 1);
    if (i % 2) body->SetYaw(180);
    Add(m, "PlayerSprite/YingZi", {0, 0}, 0, engine::sorting::kDecal);
    engine::Object& t = scene.CreateObject("TX_Text", &m);
    t.SetLocalPosition({0, 30});
    auto* text = t.AddComponent<engine::TextRenderer>();
    text->SetSortingLayer(engine::sorting::kText);
    static const char* kColours[] = {"#ffffff", "#ff4040", "#40a0ff", "#ffe040"};
    text->SetText(std::string("<color=") + kColours[i % 4] + ">" + std::to_string(12 + 7 * i) +
                  "</color>");
  }

  // Walk the character round a small loop so the camera has something to follow. The walk
  // and its length count frames (60 a second), not the clock: a slow frame on a busy machine
  // must not move where the last frame stands, or what the picture shows would change.
  rt.ResetClock();
  const int frames = static_cast<int>(std::lround(seconds * 60.0));
  for (int frame = 0; frame < frames; ++frame) {
    const float t = static_cast<float>(frame) / 60.0f;
    player.SetPosition({spawn.x + 20.0f * std::sin(t), spawn.y + 10.0f * std::sin(2 * t)});
    if (!presentation::FrameStep(rt)) break;
  }
  const bool saved = presentation::SaveScreenshot(rt, out);
  engine::Runtime::ResetInstance();
  return saved ? 0 : 1;
}
