#include "core/ReachabilityCheck.h"

#include "core/ReachabilityParts.h"
#include "core/ReachableWorld.h"
#include "data/ContentError.h"
#include "data/TableLoader.h"
#include "data/TextJoin.h"
#include "data/rows/LevelUpNeedEXP.h"
#include "data/rows/Map.h"
#include "data/rows/Quest.h"
#include "items/ItemEnums.h"

using tables::Concat;

namespace {

std::string Num(int64_t n) {
  return std::to_string(n);
}

// Why no teleport path leads into `id`.
std::string WhyUnreached(const ReachableWorld& world, const std::string& id) {
  std::string why;
  const auto add = [&](const std::string& part) { why += (why.empty() ? "" : "; ") + part; };
  for (const auto& [from, map] : world.maps) {
    for (const MapFile::Teleport& t : map.teleports) {
      if (t.jinRuMapName != id) continue;
      // An unreached source map is reason enough, so the teleport's own conditions are not listed
      // as well.
      if (!world.mapsReached.count(from)) {
        add(Concat({"the teleport from ", from, " stands on a map that cannot be reached"}));
        continue;
      }
      if (t.needLevel > world.level) {
        add(Concat({"the teleport from ", from, " needs level ", Num(t.needLevel),
                    ", and the character reaches level ", Num(world.level), " at most"}));
      }
      // Quest 0 means no quest is needed. A teleport can fail on both level and quest, and then
      // gives two reasons joined by "; ".
      if (t.needRenWuID != 0 && !world.questsDone.count(t.needRenWuID)) {
        add(Concat({"the teleport from ", from, " needs quest ", Num(t.needRenWuID),
                    ", which can never be handed in"}));
      }
    }
  }
  return why.empty() ? "no teleport leads there" : why;
}

}  // namespace

void ReportUnreachedMaps(const ReachableWorld& world, ContentReport& report) {
  const auto& table = world.tables.Table<tables::Map>();
  // Without the start map no path can begin, so one line on the first row stands in for a line per
  // map.
  if (!world.maps.count(ReachableWorld::kStartMap)) {
    report.Add(table.path, 1, "ID",
               Concat({"the town ", ReachableWorld::kStartMap,
                       ", where every character starts, is missing or cannot be read"}));
    return;
  }
  for (int i = 0; i < table.sheet.GetDataCount(); ++i) {
    const std::string& id = table.sheet.GetData(i).ID();
    if (world.mapsReached.count(id)) continue;
    report.Add(table.path, table.LineOf(i), "ID",
               Concat({"map ", id, " cannot be reached from ", ReachableWorld::kStartMap, ": ",
                       WhyUnreached(world, id)}));
  }
}

void ReportUnreachedLevels(const ReachableWorld& world, ContentReport& report) {
  const auto& table = world.tables.Table<tables::LevelUpNeedEXP>();
  // Experience appears among quest rewards as an item whose count is the amount, so the total is
  // the sum of those counts. It serves only the message; the level itself comes from the solved
  // world.
  int64_t questExp = 0;
  for (int32_t q : world.questsDone) {
    for (const auto& r : world.tables.Get<tables::Quest>(q)->JiangLi()) {
      if (r.id == kJingYanItemID) questExp += r.c;
    }
  }
  // The reason is the same for each level out of reach, so it is built once before the loop.
  const std::string why =
      Concat({"kills take the character to level ", Num(world.killingLevel),
              world.strongestLevel > 0 ? " (the strongest monster that spawns is level " +
                                             Num(world.strongestLevel) + ")"
                                       : " (no monster spawns)",
              " and the quests that can be handed in give ", Num(questExp), " experience"});
  for (int i = 0; i < table.sheet.GetDataCount(); ++i) {
    const int32_t leaving = table.sheet.GetData(i).ID();
    // A row's ID is the level being left. If the character ends at level 30, row 29 is skipped
    // because it leads to 30, and row 30 is reported as "level 31 cannot be reached".
    if (leaving < world.level) continue;
    report.Add(table.path, table.LineOf(i), "NeedEXP",
               Concat({"level ", Num(leaving + 1), " cannot be reached: ", why}));
  }
}

void ReportIdleSpawnPoints(const ReachableWorld& world, ContentReport& report) {
  const auto& table = world.tables.Table<tables::Map>();
  for (int i = 0; i < table.sheet.GetDataCount(); ++i) {
    const tables::Map& row = table.sheet.GetData(i);
    auto file = world.maps.find(row.ID());
    if (file == world.maps.end()) continue;
    struct Kind {
      ShuaXinDianLeiXing marker;
      const char* column;
      const char* what;
      bool spawns;
    };
    const Kind kinds[] = {
        {ShuaXinDianLeiXing::GuaiWu, "Guais", "monster",
         !ReachableWorld::Spawning(row.Guais()).empty()},
        {ShuaXinDianLeiXing::KuangShi, "Kuang", "ore",
         !ReachableWorld::Spawning(row.Kuang()).empty()},
        {ShuaXinDianLeiXing::CaoYao, "Cao", "herb", !ReachableWorld::Spawning(row.Cao()).empty()},
        {ShuaXinDianLeiXing::DiaoYu, "Yu", "fishing", !ReachableWorld::Spawning(row.Yu()).empty()},
    };
    for (const Kind& k : kinds) {
      int64_t points = 0;
      for (const MapFile::Marker& m : file->second.markers) points += m.leiXing == k.marker;
      if (points > 0 && !k.spawns) {
        report.Add(
            table.path, table.LineOf(i), k.column,
            Concat({"map ", row.ID(), ": nothing ever appears on its ", Num(points), " ", k.what,
                    " spawn point(s), since its ", k.column, " list spawns nothing"}));
      } else if (points == 0 && k.spawns) {
        report.Add(table.path, table.LineOf(i), k.column,
                   Concat({"map ", row.ID(), ": its ", k.column,
                           " list never spawns, since the map has no ", k.what, " spawn point"}));
      }
    }
  }
}

void CheckDeadContent(const tables::TableLoader& tables, const std::filesystem::path& contentDir,
                      ContentReport& report) {
  // The maps' own faults are reported by the map check; here only the sound parts count.
  ContentReport mapFaults;
  std::map<std::string, MapFile> maps;
  for (const tables::Map& row : tables.GetList<tables::Map>()) {
    if (!IsMapFileName(row.ID())) continue;
    if (auto map = ReadMapFile(MapFilePath(contentDir, row.ID()), row.ID(), &tables, mapFaults)) {
      maps.emplace(row.ID(), std::move(*map));
    }
  }
  ReachableWorld world(tables, std::move(maps));
  world.Solve();
  ReportMissingTexts(tables, report);
  ReportUnreachedMaps(world, report);
  ReportDeadQuests(world, report);
  ReportUnobtainableItems(world, report);
  ReportUnreachedLevels(world, report);
  ReportIdleSpawnPoints(world, report);
  ReportUnreadAffixKinds(tables, report);
  ReportUntestedResistances(tables, report);
}
