#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "world/MapFile.h"

class ItemManager;
namespace tables {
class Map;
class TableLoader;
}  // namespace tables

/// What a new character can ever reach under the game's rules, found by playing the content
/// forward from the town: the maps it can walk to, what spawns there, the quests it can hand
/// in, the highest level it can reach and every item it can come to hold. Each answer feeds the
/// others (a quest opens a teleport, a level opens a quest), so Solve() repeats until nothing
/// grows any more.
class ReachableWorld {
 public:
  /// The town, where a new character starts and every death sends it back.
  static constexpr const char* kStartMap = "Map0";

  /// `maps`: the map files that could be read, by map ID.
  ReachableWorld(const tables::TableLoader& tables, std::map<std::string, MapFile> maps);

  void Solve();

  /// The entries of a spawn list that ever spawn: none when the list's first weight is below
  /// 1 (the map ignores the list), and never one of weight below 1 (the rotation never picks
  /// it).
  template <class Entry>
  static std::vector<int32_t> Spawning(const std::vector<Entry>& list) {
    std::vector<int32_t> ids;
    if (list.empty() || list.front().q < 1) return ids;
    for (const Entry& e : list) {
      if (e.q >= 1) ids.push_back(e.id);
    }
    return ids;
  }
  /// Whether an NPC on a reached map offers quest `questID`.
  bool IsOffered(int32_t questID) const;
  /// Whether an objective of kind `leiXing` (a QuestEnum value) on target `id` with count `c`
  /// can be met: kills and gathering count only what spawns, and visits are never counted.
  bool CanMeet(int32_t leiXing, int32_t id, int32_t c) const;
  bool CanHandIn(int32_t questID) const;

  /// Experience a kill of a monster of level `lv` worth `exp` gives a character of `level`.
  static int64_t KillExperience(int32_t lv, int64_t exp, int32_t level);

  const tables::TableLoader& tables;
  std::map<std::string, MapFile> maps;

  std::set<std::string> mapsReached;
  int32_t level = 1;             ///< the highest level the character reaches
  int32_t killingLevel = 1;      ///< how far killing alone takes it
  int32_t strongestLevel = 0;    ///< the level of the strongest monster that spawns (0: none)
  int32_t topShopLevel = 0;      ///< the highest map level with a blacksmith (0: none)
  bool jeweller = false;         ///< a jeweller (crafting, decomposition) stands on a reached map
  std::set<int32_t> monsters;    ///< monsters that spawn on a reached map
  std::set<int32_t> herbs;       ///< herb spots that appear on a reached map
  std::set<int32_t> ores;        ///< ore spots that appear on a reached map
  std::set<int32_t> fishing;     ///< fishing spots that appear on a reached map
  std::set<int32_t> npcs;        ///< NPCs standing on a reached map
  std::set<int32_t> questsDone;  ///< quests that can be accepted, met and handed in
  std::set<int32_t> items;       ///< items the character can come to hold

 private:
  void ReachMaps();
  void CollectSpawns();
  void HandInQuests();
  int32_t ReachLevel();
  void CollectItems();
  void CollectPoolItems(const ItemManager& pools, int32_t poolLevel);
  void CollectMadeItems();
};
