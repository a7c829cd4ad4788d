#include "core/ReachableWorld.h"

#include <algorithm>
#include <functional>

#include "creatures/NPCClass.h"
#include "data/ContentValidator.h"
#include "data/TableLoader.h"
#include "data/rows/Items.h"
#include "data/rows/JiaGongData.h"
#include "data/rows/LevelUpNeedEXP.h"
#include "data/rows/Map.h"
#include "data/rows/MonstersDate.h"
#include "data/rows/NPC.h"
#include "data/rows/Quest.h"
#include "items/ItemEnums.h"
#include "items/ItemManager.h"
#include "quests/QuestEnums.h"

namespace {

// The last level with an experience need still leads to one more level, which is the top.
constexpr int32_t kTopLevel = ContentValidator::kLastLevelWithNeed + 1;
constexpr int32_t kTopPoolLevel = 99;

bool HasMarker(const MapFile& map, ShuaXinDianLeiXing kind) {
  return std::any_of(map.markers.begin(), map.markers.end(),
                     [&](const MapFile::Marker& m) { return m.leiXing == kind; });
}

}  // namespace

// The tables are kept by reference and must outlive this object; the maps are moved in and owned.
ReachableWorld::ReachableWorld(const tables::TableLoader& tables,
                               std::map<std::string, MapFile> maps)
    : tables(tables), maps(std::move(maps)) {}

void ReachableWorld::Solve() {
  for (;;) {
    // Comparing the level and the number of quests is enough: the level never drops and quests are
    // only added, so equal values mean that the pass changed nothing the next one would read.
    const auto before = std::make_pair(level, questsDone.size());
    ReachMaps();
    CollectSpawns();
    HandInQuests();
    level = ReachLevel();
    if (std::make_pair(level, questsDone.size()) == before) break;
  }
  CollectItems();
}

void ReachableWorld::ReachMaps() {
  // Rebuilt in each pass, since a higher level or a newly finished quest may open a teleport that
  // was shut before.
  mapsReached.clear();
  // Without the start map nothing is reached, so no quest is offered and the level stays where it
  // began.
  if (!maps.count(kStartMap)) return;
  std::vector<std::string> open = {kStartMap};
  mapsReached.insert(kStartMap);
  while (!open.empty()) {
    // The reference points into `maps`, not into `open`, so the pop and the pushes below leave it
    // valid.
    const MapFile& map = maps.at(open.back());
    open.pop_back();
    for (const MapFile::Teleport& t : map.teleports) {
      const bool passes =
          t.needLevel <= level && (t.needRenWuID == 0 || questsDone.count(t.needRenWuID));
      // A target without a map file is left out, which keeps every maps.at() on a reached ID from
      // throwing.
      if (!passes || !maps.count(t.jinRuMapName)) continue;
      // A map is queued only when first inserted, so teleports that lead in circles still end.
      if (mapsReached.insert(t.jinRuMapName).second) open.push_back(t.jinRuMapName);
    }
  }
}

void ReachableWorld::CollectSpawns() {
  strongestLevel = 0;
  topShopLevel = 0;
  jeweller = false;
  for (const std::string& id : mapsReached) {
    const MapFile& map = maps.at(id);
    const tables::Map* row = tables.Get<tables::Map>(id);
    if (!row) continue;
    // Only the normal monster table spawns; elite and boss tables are filled and never used.
    // Entering a map makes one herb, one ore and one fishing spot.
    if (HasMarker(map, ShuaXinDianLeiXing::GuaiWu)) {
      for (int32_t m : Spawning(row->Guais())) monsters.insert(m);
    }
    if (HasMarker(map, ShuaXinDianLeiXing::CaoYao)) {
      for (int32_t h : Spawning(row->Cao())) herbs.insert(h);
    }
    if (HasMarker(map, ShuaXinDianLeiXing::KuangShi)) {
      for (int32_t o : Spawning(row->Kuang())) ores.insert(o);
    }
    if (HasMarker(map, ShuaXinDianLeiXing::DiaoYu)) {
      for (int32_t f : Spawning(row->Yu())) fishing.insert(f);
    }
    for (const MapFile::NPCPlacement& n : map.npcs) {
      npcs.insert(n.id);
      const tables::NPC* npc = tables.Get<tables::NPC>(n.id);
      if (npc && npc->LeiXing() == static_cast<int32_t>(NPCLeiXing::TieJiang)) {
        topShopLevel = std::max(topShopLevel, map.changJingLevel);
      }
      jeweller |= npc && npc->LeiXing() == static_cast<int32_t>(NPCLeiXing::ZhuBaoShang);
    }
  }
  for (int32_t m : monsters) {
    const tables::MonstersDate* row = tables.Get<tables::MonstersDate>(m);
    if (row && !row->Level().empty()) strongestLevel = std::max(strongestLevel, row->Level()[0]);
  }
}

bool ReachableWorld::IsOffered(int32_t questID) const {
  for (int32_t n : npcs) {
    const tables::NPC* npc = tables.Get<tables::NPC>(n);
    // A quest list that starts with 0 offers nothing.
    if (!npc || npc->RenWus().empty() || npc->RenWus().front() == 0) continue;
    const auto& quests = npc->RenWus();
    if (std::find(quests.begin(), quests.end(), questID) != quests.end()) return true;
  }
  return false;
}

bool ReachableWorld::CanMeet(int32_t leiXing, int32_t id, int32_t c) const {
  if (c <= 0) return true;
  switch (static_cast<QuestEnum>(leiXing)) {
    case QuestEnum::JiSha:
      return monsters.count(id) > 0;
    case QuestEnum::CaiJi:
      return herbs.count(id) > 0 || ores.count(id) > 0 || fishing.count(id) > 0;
    default:
      return false;  // visits and escorts are never counted
  }
}

bool ReachableWorld::CanHandIn(int32_t questID) const {
  const tables::Quest* q = tables.Get<tables::Quest>(questID);
  if (!q || !IsOffered(questID) || q->NeedLevel() > level) return false;
  // NeedZhiYeID is the class plus one, and every new character has the same class.
  if (q->NeedZhiYeID() != 0 && q->NeedZhiYeID() != ContentValidator::kStartingClass + 1) {
    return false;
  }
  if (q->NeedQID() != 0 && !questsDone.count(q->NeedQID())) return false;
  // A quest with no objectives passes, as all_of is true for an empty list.
  return std::all_of(q->NeiRong().begin(), q->NeiRong().end(),
                     [&](const auto& o) { return CanMeet(q->LeiXing(), o.id, o.c); });
}

void ReachableWorld::HandInQuests() {
  // A quest may depend on one further down the sheet. If the first row needs the fifth, round one
  // finishes the fifth, round two the first, and the loop ends after a round that adds nothing.
  for (bool grew = true; grew;) {
    grew = false;
    for (const tables::Quest& q : tables.GetList<tables::Quest>()) {
      if (!questsDone.count(q.ID()) && CanHandIn(q.ID())) grew |= questsDone.insert(q.ID()).second;
    }
  }
}

// For a level 10 character and 100 experience, a level 11 monster pays 150, levels 8 to 10 pay
// 100, levels 5 to 7 pay 30 and levels 1 to 4 pay 0. A monster level of 0 or less pays in full.
// The cast drops fractions, so 3 experience at the 0.3 rate pays 0.
int64_t ReachableWorld::KillExperience(int32_t lv, int64_t exp, int32_t level) {
  if (lv <= 0) return exp;
  if (lv > level) return static_cast<int64_t>(static_cast<float>(exp) * 1.5f);
  if (lv >= level - 2) return exp;
  if (lv >= level - 5) return static_cast<int64_t>(static_cast<float>(exp) * 0.3f);
  return 0;
}

int32_t ReachableWorld::ReachLevel() {
  const auto paysAt = [&](int32_t at) {
    return std::any_of(monsters.begin(), monsters.end(), [&](int32_t m) {
      const tables::MonstersDate* row = tables.Get<tables::MonstersDate>(m);
      return row && !row->Level().empty() && !row->EXP().empty() &&
             KillExperience(row->Level()[0], row->EXP()[0], at) > 0;
    });
  };
  // Killing levels the character for as long as some monster still pays.
  killingLevel = 1;
  while (killingLevel < kTopLevel && paysAt(killingLevel)) ++killingLevel;
  // Then every quest's experience, largest first: one hand-in gains at most one level and
  // keeps the rest for the next.
  std::vector<int64_t> rewards;
  for (int32_t id : questsDone) {
    // Needs no null check: an ID enters questsDone only after CanHandIn() has found its row.
    for (const auto& r : tables.Get<tables::Quest>(id)->JiangLi()) {
      if (r.id == kJingYanItemID && r.c > 0) rewards.push_back(r.c);
    }
  }
  std::sort(rewards.begin(), rewards.end(), std::greater<>());
  int32_t reached = killingLevel;
  int64_t exp = 0;
  for (int64_t r : rewards) {
    const tables::LevelUpNeedEXP* need = tables.Get<tables::LevelUpNeedEXP>(reached);
    if (reached >= kTopLevel || !need) break;
    exp += r;
    // A single test, not a loop. With needs of 100 and then 150, rewards of 300 and 20 go: 300
    // gains a level and leaves 200, then 220 gains the next and leaves 70.
    if (exp >= need->NeedEXP()) {
      exp -= need->NeedEXP();
      ++reached;
    }
  }
  // Keeps the level from dropping between passes, which the stop test in Solve() relies on.
  return std::max(reached, level);
}

void ReachableWorld::CollectPoolItems(const ItemManager& pools, int32_t poolLevel) {
  for (const char* code : {"WQ", "FJ"}) {
    // Levels above the top pool use the top one, so 120 asks for 99. A code with no pool at that
    // level is skipped.
    if (auto ids = pools.GetIDs(std::min(poolLevel, kTopPoolLevel), code)) {
      items.insert(ids->begin(), ids->end());
    }
  }
}

void ReachableWorld::CollectItems() {
  items.clear();
  ItemManager pools;  // the game's own drop and shop pools
  pools.Init(tables.GetList<tables::Items>());
  // A monster of level L drops from the pools of levels L - 10 to L, equipment up to L.
  if (strongestLevel >= 1 && strongestLevel - 10 <= kTopPoolLevel)
    CollectPoolItems(pools, strongestLevel);
  if (topShopLevel >= 1) CollectPoolItems(pools, topShopLevel);
  if (!monsters.empty() || !herbs.empty() || !ores.empty() || !fishing.empty()) {
    items.insert(kJinBiItemID);
  }
  items.insert(herbs.begin(), herbs.end());
  for (int32_t o : ores) items.insert(o + ContentValidator::kOreItemBase);
  for (int32_t q : questsDone) {
    for (const auto& r : tables.Get<tables::Quest>(q)->JiangLi()) {
      if (r.id != kJingYanItemID) items.insert(r.id);
    }
  }
  // A new character starts with nothing, so everything else is made from what it finds.
  if (jeweller) CollectMadeItems();
}

void ReachableWorld::CollectMadeItems() {
  const auto isEquipment = [&](int32_t id) {
    const tables::Items* row = tables.Get<tables::Items>(id);
    // An item without a row gets -1, which fails all three tests below.
    const int32_t c = row ? row->LeiXing() : -1;
    return (c >= 0 && c <= static_cast<int32_t>(ItemLeiXing::SiLingTouLu)) ||
           c == static_cast<int32_t>(ItemLeiXing::ShiPin) ||
           c == static_cast<int32_t>(ItemLeiXing::JieZhi);
  };
  // Made items can be ingredients in turn, or equipment to decompose, so the recipes are run again
  // until a round adds nothing.
  for (bool grew = true; grew;) {
    grew = false;
    // Decomposing equipment yields the material.
    if (!items.count(kFenJieItemID) && std::any_of(items.begin(), items.end(), isEquipment)) {
      grew |= items.insert(kFenJieItemID).second;
    }
    for (const tables::JiaGongData& recipe : tables.GetList<tables::JiaGongData>()) {
      // Only having each ingredient counts, not how many, and a recipe without needs can be made
      // at once.
      const bool can = std::all_of(recipe.Needs().begin(), recipe.Needs().end(),
                                   [&](const auto& n) { return items.count(n.i) > 0; });
      if (can && items.insert(recipe.ItemID()).second) grew = true;
    }
  }
}
