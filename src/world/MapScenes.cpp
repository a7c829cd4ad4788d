/*
 * Registers a scene for each map table row whose ID can name a file, and builds it from the map's
 * Tiled file in separate steps. The steps share one MapBuild: the first reads the file into it and
 * the others take their data from there, so the first must run before them. A file that yields no
 * map is replaced by an empty MapFile of width 0, for which the walls and the path grid are left
 * out and the object loops have nothing to do.
 */
#include "world/MapScenes.h"

#include <algorithm>

#include "creatures/CreatureTemplates.h"
#include "creatures/NPC.h"
#include "creatures/TX_TextPool.h"
#include "data/ContentError.h"
#include "data/ExcelDataManager.h"
#include "data/rows/Map.h"
#include "engine/physics/Collider2D.h"
#include "engine/Log.h"
#include "engine/pathfinding/NavGrid.h"
#include "engine/Object.h"
#include "engine/pathfinding/PathFinder.h"
#include "engine/physics/Physics2D.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Sprite.h"
#include "world/ChangJingManager.h"
#include "world/ChuaXinDian.h"
#include "world/MapArt.h"
#include "world/MapFile.h"
#include "world/MapTiles.h"

namespace {

// What the steps share: the map read by the first.
struct MapBuild {
  // Set by the first step and not null from then on, even if the file could not be read.
  std::shared_ptr<MapFile> map;
  engine::Object* root = nullptr;
};

// Obstacle cells merged into few rectangles: runs along x, then equal runs stacked along y.
void AddWalls(engine::BoxCollider2D& walls, const MapFile& map) {
  const float t = map.tileSize;
  // Marks the cells a rectangle already covers, so each obstacle cell ends up in exactly one box.
  std::vector<uint8_t> used(map.blocked.size(), 0);
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      const size_t i = static_cast<size_t>(y) * map.width + x;
      if (!map.blocked[i] || used[i]) continue;
      int w = 1;
      while (x + w < map.width && map.blocked[i + w] && !used[i + w]) ++w;
      // The box grows upward only, because the scan has already dealt with the rows below. A row
      // joins only if all w cells above the run are blocked and unused.
      int h = 1;
      for (;; ++h) {
        if (y + h >= map.height) break;
        bool full = true;
        for (int k = 0; k < w && full; ++k) {
          const size_t j = static_cast<size_t>(y + h) * map.width + x + k;
          full = map.blocked[j] && !used[j];
        }
        if (!full) break;
      }
      for (int dy = 0; dy < h; ++dy) {
        for (int k = 0; k < w; ++k) used[static_cast<size_t>(y + dy) * map.width + x + k] = 1;
      }
      // Columns 2 to 4 in rows 1 and 2 give w = 3 and h = 2; with 32-unit tiles the centre is
      // (112, 64) and the size 96 by 64.
      walls.AddBox({(x + w / 2.0f) * t, (y + h / 2.0f) * t}, {w * t, h * t});
    }
  }
  // The map's edge holds everything in.
  const engine::Vec2 size = map.Size();
  // Four strips, one tile thick, lie just outside the map. The bottom and top ones are a tile
  // longer at each end to close the corners: for a map 320 wide they run from -32 to 352.
  walls.AddBox({size.x / 2, -t / 2}, {size.x + 2 * t, t});
  walls.AddBox({size.x / 2, size.y + t / 2}, {size.x + 2 * t, t});
  walls.AddBox({-t / 2, size.y / 2}, {t, size.y});
  walls.AddBox({size.x + t / 2, size.y / 2}, {t, size.y});
}

std::shared_ptr<engine::NavGrid> MakeGrid(const MapFile& map) {
  // Half-tile cells: narrow passages keep a way through for bodies up to a tile wide.
  constexpr int kSub = 2;
  auto grid =
      std::make_shared<engine::NavGrid>(map.width * kSub, map.height * kSub, map.tileSize / kSub);
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      // Each obstacle tile blocks a 2 by 2 group of grid cells: tile (3, 1) covers columns 6 and 7
      // in rows 2 and 3.
      if (!map.IsBlocked(x, y)) continue;
      for (int j = 0; j < kSub; ++j) {
        for (int i = 0; i < kSub; ++i) grid->SetBlocked(x * kSub + i, y * kSub + j, true);
      }
    }
  }
  grid->Bake();
  return grid;
}

void ConfigureLayers(engine::Runtime& runtime) {
  ConfigureCreatureLayers(engine::Physics2D::Of(runtime));
}

engine::Object& Placed(engine::Scene& s, engine::Object* parent, const std::string& name,
                       engine::Vec2 at) {
  engine::Object& o = s.CreateObject(name, parent);
  o.SetPosition(at);
  return o;
}

}  // namespace

void RegisterMapScenes(engine::SceneLoader& loader, const std::filesystem::path& contentDir) {
  RegisterCreatureTemplates();
  for (const tables::Map& row : ExcelDataManager::Instance().GetList<tables::Map>()) {
    const std::string id = row.ID();
    if (!IsMapFileName(id)) {
      engine::Log::Error("map table: \"" + id + "\" cannot name a map file; it gets no scene");
      continue;
    }
    const std::filesystem::path file = MapFilePath(contentDir, id);
    // The path and the ID are captured by value, since the loop's own variables are gone by the
    // time a builder runs later.
    loader.Register(id,
                    [file, id](engine::SceneBuild& build) { AddMapBuildSteps(build, file, id); });
  }
}

void AddMapBuildSteps(engine::SceneBuild& build, const std::filesystem::path& file,
                      const std::string& id) {
  // Each step's lambda holds a share of this state, so it outlives this function and goes away
  // with the last of them.
  auto state = std::make_shared<MapBuild>();
  build.Step([state, file, id](engine::Scene& s) {
    ContentReport report;
    // Passing the tables makes the reader drop NPCs, teleports and quests the tables do not know.
    // What it reports is logged, and the build goes on with the objects that were kept.
    auto map = ReadMapFile(file, id, &ExcelDataManager::Instance().Loader(), report);
    for (const std::string& line : report.Lines()) engine::Log::Error(line);
    state->map = map ? std::make_shared<MapFile>(std::move(*map)) : std::make_shared<MapFile>();
    // The empty map still carries the ID it was asked for.
    if (!map) state->map->ChangJingID = id;
    ConfigureLayers(s.GetRuntime());
    engine::Object& root = s.CreateObject("ChangJing");
    root.AddComponent<ChangJingManager>()->SetChangJing(id, state->map->changJingLevel);
    state->root = &root;
    s.CreateObject("TX_TextPool").AddComponent<TX_TextPool>();
  });
  build.Step([state](engine::Scene& s) {
    const MapFile& map = *state->map;
    s.CreateObject("DiTu").AddComponent<MapTiles>()->map = state->map;
    mapart::AddMapArt(s, map);
    // Without this return, an unreadable map would get the four edge strips of AddWalls around the
    // origin.
    if (map.width == 0) return;
    engine::Object& walls = s.CreateObject("ZuDang");
    walls.SetTag("ZuDang");
    walls.SetLayer(GetCreatureLayers().obstacle);
    auto* boxes = walls.AddComponent<engine::BoxCollider2D>();
    boxes->SetStatic(true);
    AddWalls(*boxes, map);
  });
  build.Step([state](engine::Scene& s) {
    if (state->map->width == 0) return;
    engine::PathFinder::Of(s.GetRuntime()).SetGrid(MakeGrid(*state->map));
  });
  build.Step([state](engine::Scene& s) {
    engine::Object& markers = s.CreateObject("ChuaXinDian");
    // Markers of every kind become the same component, Player ones included; leiXing tells them
    // apart.
    for (const MapFile::Marker& m : state->map->markers) {
      auto* marker = Placed(s, &markers, "ChuaXinDian", m.position).AddComponent<ChuaXinDian>();
      marker->leiXing = m.leiXing;
      marker->ID = m.ID;
    }
  });
  build.Step([state](engine::Scene& s) {
    engine::Object& npcs = s.CreateObject("NPC");
    for (const MapFile::NPCPlacement& n : state->map->npcs) {
      engine::Object& o = Placed(s, &npcs, "NPC_" + std::to_string(n.id), n.position);
      o.SetTag("NPC");
      // The picture follows from the id: NPC 12 uses "NPCSprites/NPC_12".
      o.AddComponent<engine::Sprite>()->SetPath("NPCSprites/NPC_" + std::to_string(n.id));
      o.AddComponent<engine::CircleCollider2D>(24.0f, true)->SetStatic(true);
      o.AddComponent<NPC>()->id = n.id;
    }
  });
  build.Step([state](engine::Scene& s) {
    engine::Object& points = s.CreateObject("ChuanSongDian");
    for (const MapFile::Teleport& t : state->map->teleports) {
      engine::Object& o = Placed(s, &points, "ChuanSongDian_" + t.jinRuMapName, t.position);
      o.AddComponent<engine::CircleCollider2D>(t.radius, true)->SetStatic(true);
      auto* point = o.AddComponent<ChuanSongDian>();
      point->jinRuMapName = t.jinRuMapName;
      point->jinRuWeiZhiID = t.jinRuWeiZhiID;
      point->needRenWuID = t.needRenWuID;
      point->needLevel = t.needLevel;
    }
    engine::Object& plants = s.CreateObject("ZhiBei");
    for (const MapFile::Foliage& f : state->map->foliage) {
      engine::Object& o = Placed(s, &plants, "ZhiBei", f.position);
      // Foliage that names no sprite of its own gets a default picture.
      o.AddComponent<engine::Sprite>()->SetPath(f.sprite.empty() ? "ZhiBei/Shu_00" : f.sprite);
      o.AddComponent<engine::CircleCollider2D>(f.radius, true)->SetStatic(true);
    }
  });
}
