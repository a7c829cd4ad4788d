#include "world/MapArt.h"

#include <cstdint>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileLayerRenderer.h"
#include "world/CameraFollw.h"
#include "world/MapFile.h"

namespace mapart {
namespace {

// Tile ids of the map tile set (a 8x2 sheet): what each one shows on the ground.
enum Tile : uint32_t {
  kGrass = 1,
  kMeadow = 2,
  kPath = 3,
  kCobble = 4,
  kWater = 5,
  kSand = 6,
  kRock = 7,
  kHouse = 8,
  kShore = 9,
  kFlowers = 10,
  kWall = 11,
  kBush = 12,
  kForest = 13,
  kCliff = 14,
  kPond = 15,
  kBridge = 16,
};

const char* const kPaths[] = {
    "",                     // 0 empty
    "Tiles/Grass_*",        // grass
    "Tiles/DarkGrass_*",    // meadow
    "Tiles/Path_*",         // path
    "Tiles/Cobble_*",       // cobbled square
    "Tiles/Water_*",        // river
    "Tiles/Sand_*",         // sand
    "Tiles/Grass_*",        // rock on grass (the rock is a prop)
    "Tiles/Cobble_*",       // house footprint (the house is a prop)
    "Tiles/Sand_*",         // shore
    "Tiles/Grass_*",        // flowers on grass (the flowers are a decal)
    "Tiles/Wall_*",         // town wall
    "Tiles/DarkGrass_*",    // bush on grass (the bush is a prop)
    "Tiles/ForestGrass_*",  // forest floor
    "Tiles/Wall_*",         // cliff and ruin walls
    "Tiles/Water_*",        // pond
    "Tiles/Planks_*",       // bridge
};
constexpr uint32_t kTileCount = sizeof(kPaths) / sizeof(kPaths[0]);

uint32_t Hash(uint32_t x) {
  x = (x ^ 61u) ^ (x >> 16);
  x *= 9u;
  x ^= x >> 4;
  x *= 0x27d4eb2du;
  return x ^ (x >> 15);
}

engine::SpriteRenderer* AddProp(engine::Object& parent, const std::string& path, engine::Vec2 at,
                                int layer) {
  engine::Object& o = parent.GetScene().CreateObject("Prop", &parent);
  o.SetPosition(at);
  auto* s = o.AddComponent<engine::SpriteRenderer>();
  s->SetPath(path);
  s->SetSortingLayer(layer);
  return s;
}

uint32_t GroundAt(const MapFile& map, int x, int y) {
  if (map.layers.empty()) return 0;
  const auto& tiles = map.layers.front().tiles;
  const size_t i = static_cast<size_t>(y) * map.width + x;
  return i < tiles.size() ? tiles[i] : 0;
}

// Each block of house cells becomes one house standing on the block's lower edge.
void AddHouses(engine::Object& parent, const MapFile& map) {
  std::vector<uint8_t> used(static_cast<size_t>(map.width) * map.height, 0);
  const float t = map.tileSize;
  auto isHouse = [&](int x, int y) {
    return x < map.width && y < map.height && GroundAt(map, x, y) == kHouse &&
           !used[static_cast<size_t>(y) * map.width + x];
  };
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      if (!isHouse(x, y)) continue;
      int w = 1;
      while (isHouse(x + w, y)) ++w;
      int h = 1;
      for (bool full = true; full; h += full ? 1 : 0) {
        for (int k = 0; k < w && full; ++k) full = isHouse(x + k, y + h);
      }
      for (int dy = 0; dy < h; ++dy)
        for (int k = 0; k < w; ++k) used[static_cast<size_t>(y + dy) * map.width + x + k] = 1;
      // The picture is 52x48 with its feet 2 texels above the bottom; stretch it over the
      // block, a little taller than deep so the roof rises above the footprint.
      const float width = w * t + 8.0f;
      const float height = width * 48.0f / 52.0f;
      const int variant = static_cast<int>(Hash(x * 31 + y * 977) % 4);
      auto* s = AddProp(parent, "Props/House_" + std::to_string(variant),
                        {(x + w / 2.0f) * t, y * t + 2.0f}, engine::sorting::kWorld);
      s->SetSize(engine::Vec2{width, std::max(height, h * t + 24.0f)});
      s->SetPivot(engine::Vec2{0.5f, 46.0f / 48.0f});
    }
  }
}

// What stands on a blocked open cell: the meadow's rocks, stumps and bushes; trees in the
// wood, pines on the peaks, bare rock underground, in the hills and among the ruins.
const char* ObstacleProp(std::string_view diMao, bool rock, uint32_t h) {
  if (diMao == "forest") return h % 2 == 0 ? "Props/Tree_" : "Props/Bush_";
  if (diMao == "snow") return rock && h % 2 ? "Props/Rock_" : "Props/Pine_";
  if (diMao == "caves" || diMao == "hills" || diMao == "ruins") return "Props/Rock_";
  if (diMao == "marsh") return h % 3 == 0 ? "Props/Stump_" : "Props/TallGrass_";
  return rock ? "Props/Rock_" : (h % 3 == 0 ? "Props/Stump_" : "Props/Bush_");
}

void AddCellProps(engine::Object& parent, const MapFile& map) {
  const float t = map.tileSize;
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      const uint32_t id = GroundAt(map, x, y);
      const uint32_t h = Hash(static_cast<uint32_t>(x * 7919 + y * 131));
      const engine::Vec2 foot{(x + 0.5f) * t, y * t + 6.0f};
      const std::string n = std::to_string(h % 3);
      if (id == kFlowers) {
        AddProp(parent, "Props/Flowers_" + n, {foot.x, foot.y + 8.0f}, engine::sorting::kDecal);
        continue;
      }
      // An obstacle on open ground has to show what blocks the way.
      const bool open = id == kGrass || id == kMeadow || id == kForest || id == kRock ||
                        id == kBush || id == kSand || id == kShore;
      if (!map.IsBlocked(x, y) || !open) continue;
      const char* kind = ObstacleProp(map.diMao, id == kRock, h);
      AddProp(parent, kind + n, foot, engine::sorting::kWorld);
    }
  }
}

}  // namespace

std::string TilePath(uint32_t id) {
  return id < kTileCount ? kPaths[id] : "";
}

const std::vector<std::string>& TilePalette() {
  static const std::vector<std::string> palette(std::begin(kPaths), std::end(kPaths));
  return palette;
}

namespace {

// Per look: which ground family stands in for grass, dark grass, forest floor, path, sand,
// water and walls. Families the look does not name keep their meadow pictures.
struct Look {
  const char* name;
  const char* grass;
  const char* meadow;
  const char* forest;
  const char* path;
  const char* sand;
  const char* water;
  const char* wall;
  uint8_t ambient[3];
};

constexpr Look kLooks[] = {
    {"forest", "ForestGrass", "DeepForest", "DeepForest", "Dirt", "Dirt", "Water", "Wall",
     {26, 40, 40}},
    {"marsh", "MarshGrass", "Mud", "MarshGrass", "Mud", "Mud", "MarshWater", "Wall",
     {30, 38, 34}},
    {"hills", "HillGrass", "Heather", "HillGrass", "Path", "Dirt", "Water", "Wall", {48, 42, 60}},
    {"caves", "CaveFloor", "CaveMoss", "CaveFloor", "CaveDirt", "CaveFloor", "DarkWater",
     "CaveWall", {18, 16, 26}},
    {"snow", "Snow", "SnowDrift", "Snow", "SnowPath", "Snow", "Ice", "IceWall", {60, 66, 90}},
    {"ruins", "DryGrass", "DryGrass", "DryGrass", "RuinStone", "Sand", "Water", "RuinWall",
     {50, 40, 36}},
};

const Look* FindLook(std::string_view diMao) {
  for (const Look& l : kLooks) {
    if (diMao == l.name) return &l;
  }
  return nullptr;
}

}  // namespace

std::vector<std::string> TilePaletteFor(std::string_view diMao) {
  std::vector<std::string> palette = TilePalette();
  const Look* look = FindLook(diMao);
  if (!look) return palette;
  auto family = [&](uint32_t id, const char* name) {
    palette[id] = std::string("Tiles/") + name + "_*";
  };
  for (uint32_t id : {kGrass, kRock, kFlowers}) family(id, look->grass);
  family(kMeadow, look->meadow);
  family(kBush, look->meadow);
  family(kForest, look->forest);
  family(kPath, look->path);
  for (uint32_t id : {kSand, kShore}) family(id, look->sand);
  for (uint32_t id : {kWater, kPond}) family(id, look->water);
  for (uint32_t id : {kWall, kCliff}) family(id, look->wall);
  return palette;
}

engine::Color AmbientFor(std::string_view changJingID, std::string_view diMao) {
  if (changJingID == "Map0") return engine::Color::FromBytes(120, 112, 150);
  if (const Look* look = FindLook(diMao)) {
    return engine::Color::FromBytes(look->ambient[0], look->ambient[1], look->ambient[2]);
  }
  return engine::Color::FromBytes(34, 32, 62);
}

void AddMapArt(engine::Scene& scene, const MapFile& map) {
  if (CameraFollw* camera = CameraFollw::Instance())
    camera->SetAmbient(AmbientFor(map.ChangJingID, map.diMao));
  if (map.width <= 0 || map.height <= 0) return;
  engine::Object& art = scene.CreateObject("DiTuArt");
  const std::vector<std::string> palette = TilePaletteFor(map.diMao);
  int order = 0;
  for (const MapFile::TileLayer& layer : map.layers) {
    engine::Object& o = scene.CreateObject(layer.name.empty() ? "Tiles" : layer.name, &art);
    o.SetPosition({0, 0});
    auto* tiles = o.AddComponent<engine::TileLayerRenderer>();
    tiles->width = map.width;
    tiles->height = map.height;
    tiles->tileSize = map.tileSize;
    tiles->bottomUp = true;
    tiles->tiles = palette;
    tiles->cells.reserve(layer.tiles.size());
    for (uint32_t id : layer.tiles)
      tiles->cells.push_back(id < kTileCount ? static_cast<int>(id) : 0);
    tiles->sortingLayer = engine::sorting::kGround;
    tiles->sortingOrder = order++;
  }
  engine::Object& props = scene.CreateObject("DiTuProps", &art);
  AddHouses(props, map);
  AddCellProps(props, map);
}

}  // namespace mapart
