#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Vec2.h"

class ContentReport;
namespace engine {
struct TiledMap;
}
namespace tables {
class TableLoader;
}

/// The kinds of spawn marker a map places.
enum class ShuaXinDianLeiXing : int32_t {
  GuaiWu = 0,
  Boss = 1,
  Player = 2,
  KuangShi = 3,
  CaoYao = 4,
  DiaoYu = 5,
};

/// One map as the game reads it from its Tiled file: world units with x right and y up, the
/// origin at the map's lower-left corner.
struct MapFile {
  struct Marker {
    ShuaXinDianLeiXing leiXing = ShuaXinDianLeiXing::GuaiWu;
    int32_t ID = 0;
    engine::Vec2 position;
  };
  struct NPCPlacement {
    int32_t id = 0;
    engine::Vec2 position;
  };
  struct Teleport {
    std::string jinRuMapName;
    int32_t jinRuWeiZhiID = 0;
    int32_t needRenWuID = 0;
    int32_t needLevel = 0;
    engine::Vec2 position;
    float radius = 16.0f;
  };
  struct Foliage {
    engine::Vec2 position;
    float radius = 16.0f;
    std::string sprite;
  };
  struct TileLayer {
    std::string name;
    std::vector<uint32_t> tiles;  ///< row by row from the bottom, 0 = empty
  };

  std::string ChangJingID;
  int32_t changJingLevel = 1;
  std::string diMao;  ///< the map's look ("meadow", "forest", "snow", ...); "" draws the meadow
  int width = 0;  ///< in tiles
  int height = 0;
  float tileSize = 32.0f;
  std::vector<uint8_t> blocked;   ///< the "ZuDang" layer, row by row from the bottom
  std::vector<TileLayer> layers;  ///< the other tile layers (ground, decoration)
  std::vector<Marker> markers;
  std::vector<NPCPlacement> npcs;
  std::vector<Teleport> teleports;
  std::vector<Foliage> foliage;

  bool IsBlocked(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height || blocked[y * width + x] != 0;
  }
  engine::Vec2 Size() const { return {width * tileSize, height * tileSize}; }
  /// The position of character spawn point `id`, if the map has it.
  std::optional<engine::Vec2> PlayerSpawn(int32_t id) const;
};

/// Whether a map ID may name a file: letters, digits, '_' and '-' only.
bool IsMapFileName(const std::string& id);
/// `<content>/maps/<id>.tmj`.
std::filesystem::path MapFilePath(const std::filesystem::path& content, const std::string& id);

/// Reads and checks one map file. Every problem goes to `report` as
/// `file:object:property: what is wrong` (object 0 for the map itself); the objects that
/// are sound are kept. Returns nothing when the file cannot be used at all. With `tables`,
/// NPC ids, target maps and quests are checked against them.
std::optional<MapFile> ReadMapFile(const std::filesystem::path& file, const std::string& id,
                                   const tables::TableLoader* tables, ContentReport& report);

/// The same for a map already read as Tiled JSON; `file` names it in the report.
std::optional<MapFile> ReadMapFile(const engine::TiledMap& tiled, const std::string& file,
                                   const std::string& id, const tables::TableLoader* tables,
                                   ContentReport& report);

/// `--check-content`: reads every map of the map table from `<content>/maps` and checks it,
/// also that each teleport's target map has the spawn point it names.
void CheckMaps(const std::filesystem::path& content, const tables::TableLoader& tables,
               ContentReport& report);
