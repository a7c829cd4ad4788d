/*
 * Builds the same synthetic field for the same arguments: scatter, tile variety and monster looks
 * come from a hash of the loop index instead of a random generator, so timings of separate runs
 * compare like with like. Build lays down ground, props, character, camera and monsters in one
 * pass, using Add for the sprites, and hands back pointers to the parts a benchmark moves or reads
 * between frames.
 */
#pragma once

#include <cmath>
#include <string>

#include "art/CharacterRig.h"
#include "engine/Runtime.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera2D.h"
#include "engine/render/Interpolation.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TileLayerRenderer.h"

// A field map as the game draws it: an 80x60 grass map with a path, trees, a layered
// character with its light, `monsters` monsters around it and a floating number on each.
namespace fieldscene {

// Borrowed pointers into the scene that Build started, so they must not be used after that scene
// is gone. Only the root of each monster is listed.
struct Field {
  engine::Camera2D* camera = nullptr;
  engine::Object* player = nullptr;
  std::vector<engine::Object*> monsters;
};

// The child is created in the parent's own scene, and `at` is relative to the parent, so moving
// the parent carries the sprite along.
inline engine::SpriteRenderer* Add(engine::Object& parent, const std::string& name,
                                   const std::string& path, engine::Vec2 at, int order,
                                   int layer = engine::sorting::kWorld) {
  engine::Object& o = parent.GetScene().CreateObject(name, &parent);
  o.SetLocalPosition(at);
  auto* s = o.AddComponent<engine::SpriteRenderer>();
  s->SetPath(path);
  s->SetSortingOrder(order);
  s->SetSortingLayer(layer);
  return s;
}

// Unsigned arithmetic wraps on overflow, so the mixing is well defined for large inputs.
inline uint32_t Hash(uint32_t x) {
  x = (x ^ 61u) ^ (x >> 16);
  x *= 9u;
  x ^= x >> 4;
  x *= 0x27d4eb2du;
  return x ^ (x >> 15);
}

// No render device is needed yet; the caller may install one afterwards. With `monsters` at 0 the
// list stays empty and the rest is still built.
inline Field Build(engine::Runtime& rt, int monsters, float spread = 150.0f) {
  engine::Scene& scene = rt.StartScene();
  Field f;
  constexpr int kW = 80, kH = 60;
  constexpr float kTile = 32.0f;
  // Works out to (1280, -960): y is negative because rows count downwards.
  const engine::Vec2 centre{kW * kTile / 2, -kH * kTile / 2};

  engine::Object& ground = scene.CreateObject("Ground");
  auto* tiles = ground.AddComponent<engine::TileLayerRenderer>();
  tiles->width = kW, tiles->height = kH, tiles->tileSize = kTile;
  // The cell values below index this list, so its order matters: 1 grass, 2 path, 3 dark grass.
  tiles->tiles = {"", "Tiles/Grass_*", "Tiles/Path_*", "Tiles/DarkGrass_*"};
  tiles->cells.resize(kW * kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) {
      // The cast truncates towards zero: x = 6 gives 2.99, so 2, and the path takes rows 32 and
      // 33.
      const int pathY = kH / 2 + static_cast<int>(3 * std::sin(x * 0.25f));
      int v = (Hash(x * 131 + y * 7) % 9 == 0) ? 3 : 1;
      if (y == pathY || y == pathY + 1) v = 2;
      tiles->cells[y * kW + x] = v;
    }
  }

  engine::Object& props = scene.CreateObject("Props");
  for (int i = 0; i < 90; ++i) {
    const uint32_t h = Hash(i * 977 + 5);
    // x and y use different bits of one hash, giving offsets of -450 to 449 and -300 to 299.
    const engine::Vec2 at{centre.x + static_cast<float>(h % 900) - 450.0f,
                          centre.y + static_cast<float>((h >> 10) % 600) - 300.0f};
    if (std::fabs(at.y - centre.y) < 60.0f) continue;  // keep the path clear
    const char* kinds[] = {"Props/Tree_", "Props/Pine_",    "Props/Bush_",
                           "Props/Rock_", "Props/Flowers_", "Props/TallGrass_"};
    Add(props, "Prop", std::string(kinds[h % 6]) + std::to_string(i % 3), at, 0);
  }

  // The character: a root with its layers in rig order and a light on it.
  engine::Object& player = scene.CreateObject("Player");
  player.SetPosition(centre);
  player.AddComponent<engine::SortGroup>();
  player.AddComponent<engine::Interpolated>();
  auto* light = player.AddComponent<engine::Light2D>();
  light->SetRadii(120, 150);
  engine::Object& look = scene.CreateObject("PlayerGO", &player);
  const std::pair<const char*, const char*> layers[] = {
      {"Jiao_R", "PlayerSprite/Jiao_R_0"},   {"Jiao_L", "PlayerSprite/Jiao_L_0"},
      {"Shou_R", "PlayerSprite/Shou_0"},     {"Shen", "ZhuangBeiSprite/ZB_2001"},
      {"Tou", "PlayerSprite/Tou_0"},         {"YanJingWaiXiang", "PlayerSprite/YanJing_0_00"},
      {"TouFa", "PlayerSprite/TouFa_0"},     {"Shou_L", "PlayerSprite/Shou_0"},
      {"WuQi_L", "ZhuangBeiSprite/ZB_2002"}, {"WuQi_R", "ZhuangBeiSprite/ZB_2003"},
      {"YingZi", "PlayerSprite/YingZi"}};
  for (auto [name, path] : layers) {
    const art::RigLayer* rig = art::FindRigLayer(name);
    // Depth comes from the rig's order, not from the position in the array above.
    Add(look, name, path, rig->offset, rig->order,
        std::string(name) == "YingZi" ? engine::sorting::kDecal : engine::sorting::kWorld);
  }
  f.player = &player;

  // As a child of the player, the camera follows without any code of its own.
  engine::Object& cam = scene.CreateObject("Camera", &player);
  f.camera = cam.AddComponent<engine::Camera2D>();
  f.camera->SetOrthographicSize(90);
  f.camera->SetAmbient(engine::Color::FromBytes(40, 38, 70));

  engine::Object& pack = scene.CreateObject("GuaiWuFuJi");
  for (int i = 0; i < monsters; ++i) {
    const uint32_t h = Hash(i * 7919 + 11);
    engine::Object& m = scene.CreateObject("GuaiWu", &pack);
    // Offsets span one spread sideways and 0.6 of it vertically. With spread 150, a remainder of
    // 250 gives 0.25 * 300 - 150 = -75 in x.
    m.SetPosition({centre.x + static_cast<float>(h % 1000) / 1000.0f * 2 * spread - spread,
                   centre.y + static_cast<float>((h >> 10) % 1000) / 1000.0f * 1.2f * spread -
                       0.6f * spread});
    m.AddComponent<engine::SortGroup>();
    m.AddComponent<engine::Interpolated>();
    auto* body = Add(m, "Sprite", "GuaiWuSprites/Guai_" + std::to_string(1 + i % 14), {0, 0}, 1);
    if (h % 2) body->SetYaw(180);
    Add(m, "YingZi", "PlayerSprite/YingZi", {0, 0}, 0, engine::sorting::kDecal);
    engine::Object& t = scene.CreateObject("TX_Text", &m);
    t.SetLocalPosition({0, 28.0f + (h % 8)});
    auto* text = t.AddComponent<engine::TextRenderer>();
    static const char* kColours[] = {"#ffffff", "#ff00ff", "#ff0000",
                                     "#0099ff", "#ffeb04", "#00ff33"};
    // 240 is a multiple of 6, so a number always gets the same colour and at most 240 different
    // strings occur, however many monsters there are.
    text->SetText(std::string("<color=") + kColours[h % 6] + ">" + std::to_string(1 + h % 240) +
                  "</color>");
    f.monsters.push_back(&m);
  }
  return f;
}

}  // namespace fieldscene
