/*
 * Turns a Tiled map into a MapFile and collects the faults of its content in a report instead of
 * stopping at the first one. A Reader fills the MapFile in a fixed order, map properties, then
 * tiles, then objects, because the placement test of an object looks up the obstacle cells that
 * the tile pass wrote. Each object is read through a Props of its own, which remembers whether a
 * problem was noted, and is kept only if none was. CheckMaps does this for the map table and then
 * compares teleports with the spawn points of their target maps, which no single file can answer.
 */
#include "world/MapFile.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "data/ContentError.h"
#include "data/TableLoader.h"
#include "data/rows/Map.h"
#include "data/rows/NPC.h"
#include "data/rows/Quest.h"
#include "engine/tiled/TiledMap.h"

namespace {

/// Faults of one object are reported at "object <id>", so the map maker finds it in Tiled.
std::string ObjectPlace(int id) {
  return "object " + std::to_string(id);
}

// Tiled keeps the flip and rotation of a placed tile in the top bits of its number.
constexpr uint32_t kTileFlags = 0xF0000000u;

// The order is that of ShuaXinDianLeiXing, since Marker casts the index of the match to the enum:
// "Player" at index 2 becomes Player = 2. A new kind needs the same place in both, and the loop
// bound of 6 in Marker must grow with them.
constexpr const char* kKinds[] = {"GuaiWu", "Boss", "Player", "KuangShi", "CaoYao", "DiaoYu"};

// Built from kKinds, so the error message lists exactly the names Marker accepts.
std::string KindList() {
  std::string s;
  for (const char* k : kKinds) s += (s.empty() ? "" : ", ") + std::string(k);
  return s;
}

// Reads the properties of one object, noting every problem.
class Props {
 public:
  Props(const engine::TiledObject& o, const std::string& file, ContentReport& r)
      : o_(o), file_(file), r_(r) {}
  // A missing property is a problem only if it is required, but one of the wrong type is a problem
  // even if it is optional, so a mistyped value drops the object instead of quietly becoming the
  // default. Callers fill in a default with value_or and rely on Ok() to keep the faulty object
  // out.
  std::optional<std::string> String(const std::string& name, bool required) {
    auto it = o_.properties.find(name);
    if (it == o_.properties.end()) {
      if (required) Problem(name, "is missing");
      return std::nullopt;
    }
    if (const std::string* s = it->second.AsString()) return *s;
    Problem(name, "is not text");
    return std::nullopt;
  }
  std::optional<int32_t> Int(const std::string& name, bool required) {
    auto it = o_.properties.find(name);
    if (it == o_.properties.end()) {
      if (required) Problem(name, "is missing");
      return std::nullopt;
    }
    // The range is tested before the narrowing cast, so 3000000000 is reported and does not turn
    // into a negative number.
    if (auto v = it->second.AsInt(); v && *v >= INT32_MIN && *v <= INT32_MAX) {
      return static_cast<int32_t>(*v);
    }
    Problem(name, "is not a whole number");
    return std::nullopt;
  }
  // Nothing sets ok_ back to true, so one problem is enough to reject the object however many
  // properties are read after it.
  void Problem(const std::string& column, const std::string& what) {
    r_.Add(file_, ObjectPlace(o_.id), column, what);
    ok_ = false;
  }
  bool Ok() const { return ok_; }

 private:
  // Borrowed references: a Props lives only within one Reader method and must not outlive the
  // object, the file name or the report.
  const engine::TiledObject& o_;
  const std::string& file_;
  ContentReport& r_;
  bool ok_ = true;
};

// Works on the caller's data by reference and writes straight into `map`, whose width, height and
// tileSize must be set before a method runs, as positions and cell indices are computed from them.
// `tables` may be null; the lookups of NPCs, target maps and quests are then skipped.
struct Reader {
  const std::string& file;
  const engine::TiledMap& tiled;
  const tables::TableLoader* tables;
  ContentReport& report;
  MapFile& map;

  // Tiled pixels (y down from the top) to world units (y up from the bottom).
  engine::Vec2 World(const engine::TiledObject& o) const {
    double x = o.x, y = o.y;
    // A Tiled rectangle is stored by its upper-left corner, so half its size moves the position to
    // the centre; a point is already exact.
    if (!o.point) {
      x += o.width / 2.0;
      y += o.height / 2.0;
    }
    // With 16-pixel tiles, a tileSize of 32 and 10 rows, a point at (40, 56) lands at x = 40 * 2 =
    // 80 and y = 320 - 56 * 2 = 208.
    const float scale = map.tileSize / static_cast<float>(tiled.tilewidth);
    return {static_cast<float>(x) * scale, map.Size().y - static_cast<float>(y) * map.tileSize /
                                                              static_cast<float>(tiled.tileheight)};
  }

  // Inside the map and not in a wall.
  bool Placed(const engine::TiledObject& o, engine::Vec2 p, Props& props) {
    const engine::Vec2 size = map.Size();
    // The negated form also refuses NaN. The right and top edges are excluded because a point
    // exactly at size.x would belong to a column past the last one.
    if (!(p.x >= 0 && p.y >= 0 && p.x < size.x && p.y < size.y)) {
      props.Problem("position", "(" + std::to_string(static_cast<int>(o.x)) + ", " +
                                    std::to_string(static_cast<int>(o.y)) + ") is outside the map");
      return false;
    }
    // Rows count from the bottom here as they do in map.blocked: with a tileSize of 32, (80, 208)
    // is column 2, row 6.
    const int cx = static_cast<int>(std::floor(p.x / map.tileSize));
    const int cy = static_cast<int>(std::floor(p.y / map.tileSize));
    if (map.IsBlocked(cx, cy)) {
      props.Problem("position", "stands on an obstacle tile of \"ZuDang\"");
      return false;
    }
    return true;
  }

  void Marker(const engine::TiledObject& o) {
    Props props(o, file, report);
    MapFile::Marker m;
    if (auto kind = props.String("leiXing", true)) {
      bool known = false;
      for (int i = 0; i < 6; ++i) {
        if (*kind == kKinds[i]) {
          m.leiXing = static_cast<ShuaXinDianLeiXing>(i);
          known = true;
        }
      }
      if (!known)
        props.Problem("leiXing", "\"" + *kind + "\" is not a spawn kind (" + KindList() + ")");
    }
    // A missing ID counts as 0, so two Player markers without an ID clash in the test below.
    m.ID = props.Int("ID", false).value_or(0);
    m.position = World(o);
    // Only Player markers need a unique ID, because PlayerSpawn finds them by it; other kinds may
    // share one. The comparison is with markers already kept, so the first stays and the later one
    // is dropped.
    if (m.leiXing == ShuaXinDianLeiXing::Player && props.Ok()) {
      for (const MapFile::Marker& other : map.markers) {
        if (other.leiXing == m.leiXing && other.ID == m.ID) {
          props.Problem("ID", "character spawn point " + std::to_string(m.ID) + " is placed twice");
        }
      }
    }
    // Placed comes before Ok() so that a bad position is reported together with bad properties;
    // the other way round, the first property fault would hide it.
    if (Placed(o, m.position, props) && props.Ok()) map.markers.push_back(m);
  }

  void Npc(const engine::TiledObject& o) {
    Props props(o, file, report);
    MapFile::NPCPlacement n;
    if (auto id = props.Int("id", true)) {
      n.id = *id;
      if (tables && !tables->Get<tables::NPC>(*id)) {
        props.Problem("id", "NPC " + std::to_string(*id) + " is not in the NPC table");
      }
    }
    n.position = World(o);
    if (Placed(o, n.position, props) && props.Ok()) map.npcs.push_back(n);
  }

  void Teleport(const engine::TiledObject& o) {
    Props props(o, file, report);
    MapFile::Teleport t;
    t.jinRuMapName = props.String("jinRuMapName", true).value_or("");
    t.jinRuWeiZhiID = props.Int("jinRuWeiZhiID", true).value_or(0);
    t.needRenWuID = props.Int("needRenWuID", false).value_or(0);
    t.needLevel = props.Int("needLevel", false).value_or(0);
    t.position = World(o);
    // An object without a width, such as a point, keeps the default radius of 16.
    if (o.width > 0) t.radius = static_cast<float>(o.width) / 2.0f;
    if (tables && !t.jinRuMapName.empty() && !tables->Get<tables::Map>(t.jinRuMapName)) {
      props.Problem("jinRuMapName", "\"" + t.jinRuMapName + "\" is not in the map table");
    }
    // Quest 0 stands for no quest required, so it is not looked up.
    if (tables && t.needRenWuID != 0 && !tables->Get<tables::Quest>(t.needRenWuID)) {
      props.Problem("needRenWuID",
                    "quest " + std::to_string(t.needRenWuID) + " is not in the quest table");
    }
    if (t.needLevel < 0) props.Problem("needLevel", "is below 0");
    if (Placed(o, t.position, props) && props.Ok()) map.teleports.push_back(t);
  }

  // Foliage may stand on an obstacle cell, which Placed would refuse, so only the map's bounds are
  // tested here.
  void Plant(const engine::TiledObject& o) {
    Props props(o, file, report);
    MapFile::Foliage f;
    f.position = World(o);
    if (o.width > 0) f.radius = static_cast<float>(o.width) / 2.0f;
    f.sprite = props.String("sprite", false).value_or("");
    const engine::Vec2 size = map.Size();
    if (!(f.position.x >= 0 && f.position.y >= 0 && f.position.x < size.x &&
          f.position.y < size.y)) {
      props.Problem("position", "is outside the map");
    }
    if (props.Ok()) map.foliage.push_back(f);
  }

  // Faults here are reported but do not stop the reading: a bad level leaves the default of 1, and
  // an ID that differs from the file's is still stored.
  void MapProperties(const std::string& id) {
    auto& p = tiled.properties;
    auto idIt = p.find("ChangJingID");
    if (idIt == p.end() || !idIt->second.AsString()) {
      report.Add(file, 0, "ChangJingID", "the map property is missing or not text");
    } else {
      map.ChangJingID = *idIt->second.AsString();
      if (map.ChangJingID != id) {
        report.Add(file, 0, "ChangJingID",
                   "\"" + map.ChangJingID + "\" does not match the file's map " + id);
      }
    }
    if (auto lookIt = p.find("DiMao"); lookIt != p.end()) {
      if (const std::string* look = lookIt->second.AsString()) {
        map.diMao = *look;
      } else {
        report.Add(file, 0, "DiMao", "the map property is not text");
      }
    }
    auto levelIt = p.find("changJingLevel");
    if (levelIt == p.end() || !levelIt->second.AsInt()) {
      report.Add(file, 0, "changJingLevel", "the map property is missing or not a whole number");
    } else if (*levelIt->second.AsInt() < 1 || *levelIt->second.AsInt() > 99) {
      report.Add(file, 0, "changJingLevel", "must be 1 to 99");
    } else {
      map.changJingLevel = static_cast<int32_t>(*levelIt->second.AsInt());
    }
  }

  /// A tile number no tileset of the map has draws nothing (or another picture) in the game.
  void CheckTileNumbers(const engine::TiledLayer& l) {
    for (size_t i = 0; i < l.data.size(); ++i) {
      // The flag bits are removed for the lookup only: 0x80000005 is tile 5, flipped, and is
      // checked as 5.
      const uint32_t tile = l.data[i] & ~kTileFlags;
      if (tile == 0) continue;
      bool known = false;
      // A tileset with firstgid 1 and tilecount 100 covers tiles 1 to 100. The unsigned
      // subtraction cannot wrap, because it is reached only once tile >= firstgid holds.
      for (const engine::TiledTileset& ts : tiled.tilesets) {
        // A tileset that does not say its size (kept in a file of its own) covers what follows.
        const bool inside = tile >= ts.firstgid &&
                            (ts.tilecount <= 0 ||
                             tile - ts.firstgid < static_cast<uint32_t>(ts.tilecount));
        known = known || inside;
      }
      if (known) continue;
      // The first one is enough to find the layer's fault in the editor.
      report.Add(file, 0, l.name,
                 "tile " + std::to_string(tile) + " at column " + std::to_string(i % map.width) +
                     ", row " + std::to_string(i / map.width) + " is in no tileset of the map");
      return;
    }
  }

  void Tiles() {
    // Every cell starts open, so a map without a "ZuDang" layer has no obstacles and IsBlocked
    // still has a full grid to index.
    map.blocked.assign(static_cast<size_t>(map.width) * map.height, 0);
    for (const engine::TiledLayer& l : tiled.layers) {
      if (l.type != "tilelayer") continue;
      CheckTileNumbers(l);
      // Tiled stores rows from the top; the world counts them from the bottom.
      std::vector<uint32_t> flipped(l.data.size());
      // World row y takes Tiled row height - 1 - y: with 10 rows, row 0 comes from row 9. The copy
      // relies on the layer holding width * height numbers.
      for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
          flipped[static_cast<size_t>(y) * map.width + x] =
              l.data[static_cast<size_t>(map.height - 1 - y) * map.width + x];
        }
      }
      if (l.name == "ZuDang") {
        // Any tile blocks, whichever picture it has, and this layer does not go into map.layers.
        for (size_t i = 0; i < flipped.size(); ++i) map.blocked[i] = flipped[i] != 0;
      } else {
        // The numbers keep their flip and rotation bits, so whoever reads map.layers has to
        // separate them from the tile id.
        map.layers.push_back({l.name, std::move(flipped)});
      }
    }
  }

  void Objects() {
    for (const engine::TiledLayer& l : tiled.layers) {
      for (const engine::TiledObject& o : l.objects) {
        if (o.type == "ChuaXinDian") {
          Marker(o);
        } else if (o.type == "NPC") {
          Npc(o);
        } else if (o.type == "ChuanSongDian") {
          Teleport(o);
        } else if (o.type == "ZhiBei") {
          Plant(o);
        } else {
          report.Add(
              file, ObjectPlace(o.id), "class",
              "\"" + o.type + "\" is not a map object (ChuaXinDian, NPC, ChuanSongDian, ZhiBei)");
        }
      }
    }
    // Counted from the kept markers, so a map whose only Player marker was rejected gets this
    // report as well as the marker's own.
    bool hasSpawn = false;
    for (const MapFile::Marker& m : map.markers)
      hasSpawn |= m.leiXing == ShuaXinDianLeiXing::Player;
    if (!hasSpawn) report.Add(file, 0, "ChuaXinDian", "the map has no character spawn point");
  }
};

}  // namespace

// The first match is the only one in a map read here, since Marker refuses a second Player marker
// with the same ID.
std::optional<engine::Vec2> MapFile::PlayerSpawn(int32_t id) const {
  for (const Marker& m : markers) {
    if (m.leiXing == ShuaXinDianLeiXing::Player && m.ID == id) return m.position;
  }
  return std::nullopt;
}

// Dots and slashes are refused, so an ID such as "../a" cannot lead out of the maps folder. The
// limit is 64 characters, and an empty ID is refused too.
bool IsMapFileName(const std::string& id) {
  if (id.empty() || id.size() > 64) return false;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::filesystem::path MapFilePath(const std::filesystem::path& content, const std::string& id) {
  return content / "maps" / (id + ".tmj");
}

std::optional<MapFile> ReadMapFile(const std::filesystem::path& path, const std::string& id,
                                   const tables::TableLoader* tables, ContentReport& report) {
  const std::string file = path.string();
  engine::TiledMap tiled;
  try {
    tiled = engine::TiledMap::Load(path);
  } catch (const engine::TiledError& e) {
    // A loading error that belongs to an object is reported at that object, with "-" in place of a
    // property if the error names none.
    if (e.object != 0) {
      report.Add(file, ObjectPlace(e.object), e.field.empty() ? "-" : e.field, e.problem);
      return std::nullopt;
    }
    const std::string what = e.what();
    // The report is given the file separately, so a leading path is cut from the message: "a.tmj:
    // bad width" becomes "bad width".
    const std::string prefix = file + ": ";
    report.Add(file, 0, "map", what.rfind(prefix, 0) == 0 ? what.substr(prefix.size()) : what);
    return std::nullopt;
  }
  return ReadMapFile(tiled, file, id, tables, report);
}

std::optional<MapFile> ReadMapFile(const engine::TiledMap& tiled, const std::string& file,
                                   const std::string& id, const tables::TableLoader* tables,
                                   ContentReport& report) {
  // MapFile has a single tileSize for both directions, so other tile shapes cannot be represented.
  if (tiled.tilewidth != tiled.tileheight) {
    report.Add(file, 0, "map", "tiles must be square");
    return std::nullopt;
  }
  MapFile map;
  map.width = tiled.width;
  map.height = tiled.height;
  map.tileSize = 32.0f;  // one world unit per pixel of a 32-pixel tile
  Reader reader{file, tiled, tables, report, map};
  reader.MapProperties(id);
  reader.Tiles();
  reader.Objects();
  // A map is returned even if problems were noted; a caller that must have a faultless one has to
  // look at the report.
  return map;
}

void CheckMaps(const std::filesystem::path& content, const tables::TableLoader& tables,
               ContentReport& report) {
  std::map<std::string, MapFile> read;
  const auto& table = tables.Table<tables::Map>();
  for (int i = 0; i < table.sheet.GetDataCount(); ++i) {
    const std::string& id = table.sheet.GetData(i).ID();
    if (!IsMapFileName(id)) {
      report.Add(table.path, table.LineOf(i), "ID", "\"" + id + "\" cannot name a map file");
      continue;
    }
    if (auto map = ReadMapFile(MapFilePath(content, id), id, &tables, report)) {
      read.emplace(id, std::move(*map));
    }
  }
  // A second pass, because a teleport may lead to a map further down the table. Targets that were
  // not read are skipped, as their own fault is already in the report.
  for (const auto& [id, map] : read) {
    for (const MapFile::Teleport& t : map.teleports) {
      auto target = read.find(t.jinRuMapName);
      if (t.jinRuMapName.empty() || target == read.end()) continue;
      if (!target->second.PlayerSpawn(t.jinRuWeiZhiID)) {
        report.Add(MapFilePath(content, id).string(), 0, "jinRuWeiZhiID",
                   "map " + t.jinRuMapName + " has no character spawn point " +
                       std::to_string(t.jinRuWeiZhiID));
      }
    }
  }
}
