/*
 * Walks the loaded tables and adds a line to the report for broken links between sheets, missing
 * rows and values out of range. ContentValidator::Check runs the checks one after another; they
 * share only the read-only tables and the report, so a fault found by one does not stop the rest.
 * A typical check loops over a sheet by row index, looks up the IDs a row names with Has, and
 * words a failure with Missing and At. RowSpot then turns the row index into the file and line
 * that the message points at. All sheets must be loaded before this runs, because a check on one
 * table reads others.
 */
#include "data/ContentValidator.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>

#include "data/CellParse.h"
#include "data/TableLoader.h"
#include "data/TextJoin.h"

using namespace tables;

namespace {

// Reports against one row of one sheet.
template <class Row>
struct RowSpot {
  // The members are filled by position as {table, i, report}, so their order matters. Two are
  // references, so a spot must not outlive the table or the report.
  const KeyedSheet<Row>& table;
  int index;
  ContentReport& report;

  void Add(const std::string& column, const std::string& what) const {
    // LineOf turns the row index into the line the row starts on in the file, which differs from
    // the index because of the header and quoted cells that span lines.
    report.Add(table.path, table.LineOf(index), column, what);
  }
};

// Prefix that places a problem inside a list cell, counting from 0: At(2, "id") gives "[2].id: ".
std::string At(size_t i, const char* field) {
  return Concat({"[", std::to_string(i), "].", field, ": "});
}

// Gives 0 no special meaning, so a caller whose column uses 0 for "none" must skip it before
// asking.
template <class Target>
bool Has(const TableLoader& tables, int32_t key) {
  return tables.Get<Target>(key) != nullptr;
}

template <class Target>
std::string Missing(const char* what, int32_t key) {
  return Concat({"no ", what, " ", std::to_string(key), " in ", SheetName<Target>()});
}

// Every list column of a monster but its elements is indexed by difficulty and the spawner
// reads index 0.
struct EmptyListFinder {
  std::vector<std::string> empty;
  template <class F>
  void operator()(const char* name, F& field) {
    // The field may arrive const, and the const is stripped so that the vector test still matches.
    // The test has to be if constexpr because plain number columns have no empty() and would not
    // compile.
    if constexpr (cells::IsVector<std::remove_const_t<F>>::value) {
      // The string_view makes this compare the text of the name; comparing two char pointers would
      // compare addresses.
      if (field.empty() && std::string_view(name) != "YuanSu") empty.emplace_back(name);
    }
  }
};

// An element names a kind from magic to poison, a range that does not run backwards, and a
// time for the kinds that last (cold and poison).
std::string YuanSuProblem(const YuanSuClass& e) {
  // Returns at the first problem, so an element gets at most one line even when several of its
  // values are wrong.
  if (e.k < 1 || e.k > 5) return "k must be 1 (magic) to 5 (poison)";
  if (e.min < 0 || e.max < e.min) return "needs 0 <= min <= max";
  if ((e.k == 3 || e.k == 5) && e.t <= 0.0f) return "cold and poison need a time t above 0";
  return {};
}

// One row can yield several lines: one for each empty list column and one for each bad element.
void CheckMonsters(const TableLoader& tables, ContentReport& report) {
  const auto& table = tables.Table<MonstersDate>();
  for (int i = 0; i < table.sheet.GetDataCount(); ++i) {
    const RowSpot<MonstersDate> spot{table, i, report};
    EmptyListFinder finder;
    table.sheet.GetData(i).Columns(finder);
    for (const std::string& column : finder.empty) {
      spot.Add(column, "needs at least one entry (difficulty 0)");
    }
    const auto& elements = table.sheet.GetData(i).YuanSu();
    for (size_t e = 0; e < elements.size(); ++e) {
      const std::string problem = YuanSuProblem(elements[e]);
      if (!problem.empty()) spot.Add("YuanSu", At(e, "k") + problem);
    }
  }
}

void CheckLevels(const TableLoader& tables, ContentReport& report) {
  const auto& table = tables.Table<LevelUpNeedEXP>();
  for (int level = 1; level <= ContentValidator::kLastLevelWithNeed; ++level) {
    if (!table.Find(level)) {
      report.Add(table.path, 1, "ID",
                 Concat({"no row for level ", std::to_string(level), " (levels 1 to ",
                         std::to_string(ContentValidator::kLastLevelWithNeed), " are needed)"}));
    }
  }
}

void CheckClasses(const TableLoader& tables, ContentReport& report) {
  const auto& table = tables.Table<PlayerData>();
  if (!table.Find(ContentValidator::kStartingClass)) {
    report.Add(table.path, 1, "ID",
               Concat({"no row for class ", std::to_string(ContentValidator::kStartingClass),
                       ", the class of a new character"}));
  }
  // The starting weapon is worn at once: a weapon row (kinds 0 to 17) or 0 for none.
  for (int i = 0; i < table.sheet.GetDataCount(); ++i) {
    const int32_t id = table.sheet.GetData(i).WuQi();
    if (id == 0) continue;
    const Items* item = tables.Get<Items>(id);
    // A missing item is handled first because the kind test below reads through the pointer.
    if (!item) {
      RowSpot<PlayerData>{table, i, report}.Add("WuQi", Missing<Items>("item", id));
    } else if (item->LeiXing() < 0 || item->LeiXing() > 17) {
      RowSpot<PlayerData>{table, i, report}.Add(
          "WuQi", Concat({"item ", std::to_string(id), " is not a weapon"}));
    }
  }
}

// A spawn list counts only when its first weight is positive; the map ignores it otherwise.
template <class Entry, class Check>
void CheckSpawnList(const std::vector<Entry>& list, const char* column, const RowSpot<Map>& spot,
                    Check check) {
  // Only the first weight decides. Weights 0, 5 skip the whole list, while 5, 0 check both
  // entries, including the one with weight 0. The empty test must come first, as front() needs an
  // entry.
  if (list.empty() || list.front().q < 1) return;
  for (size_t i = 0; i < list.size(); ++i) {
    // `check` returns an empty string when the ID is good and the message otherwise.
    std::string problem = check(list[i].id);
    if (!problem.empty()) spot.Add(column, Concat({At(i, "id"), problem}));
  }
}

void CheckMaps(const TableLoader& tables, ContentReport& report) {
  const auto& table = tables.Table<Map>();
  auto monster = [&](int32_t id) {
    return Has<MonstersDate>(tables, id) ? std::string() : Missing<MonstersDate>("monster", id);
  };
  // Herb spot `id` yields item `id`; ore spot `id` yields item `id` + 199900. Fishing spots
  // yield no item, so their IDs point at nothing checkable here.
  auto herb = [&](int32_t id) {
    return Has<Items>(tables, id) ? std::string() : Missing<Items>("herb item", id);
  };
  // Spot 101 needs item 101 + 199900 = 200001. The message names that item ID, not the spot ID
  // written in the cell.
  auto ore = [&](int32_t id) {
    int32_t item = id + ContentValidator::kOreItemBase;
    return Has<Items>(tables, item) ? std::string() : Missing<Items>("ore item", item);
  };
  for (int i = 0; i < table.sheet.GetDataCount(); ++i) {
    const Map& row = table.sheet.GetData(i);
    RowSpot<Map> spot{table, i, report};
    CheckSpawnList(row.Guais(), "Guais", spot, monster);
    CheckSpawnList(row.JingYings(), "JingYings", spot, monster);
    CheckSpawnList(row.Boss(), "Boss", spot, monster);
    CheckSpawnList(row.Cao(), "Cao", spot, herb);
    CheckSpawnList(row.Kuang(), "Kuang", spot, ore);
    // Accepts 0 to 11; 12 or -1 is reported.
    if (row.BGM() < 0 || row.BGM() > ContentValidator::kMusicTracks) {
      spot.Add("BGM",
               Concat({"no music track ", std::to_string(row.BGM()), " (1 to ",
                       std::to_string(ContentValidator::kMusicTracks), ", 0 keeps what plays)"}));
    }
  }
}

// Objective kinds of a quest and what their target IDs name.
constexpr int kKill = 0;
constexpr int kGather = 1;
constexpr int kVisit = 2;
constexpr int kEscort = 3;

// Gatherables have no table of their own: one exists where a map places it.
std::unordered_set<int32_t> PlacedGatherables(const TableLoader& tables) {
  // A set, because several maps may place the same gatherable and the quest check only asks
  // whether an ID occurs at all.
  std::unordered_set<int32_t> placed;
  auto add = [&](const auto& list) {
    if (list.empty() || list.front().q < 1) return;  // a list the map ignores
    for (const auto& entry : list) placed.insert(entry.id);
  };
  for (const Map& map : tables.Table<Map>().sheet.elements) {
    add(map.Cao());
    add(map.Kuang());
    // Fishing spots count here although CheckMaps does not check them, so a quest may ask for one.
    add(map.Yu());
  }
  return placed;
}

void CheckQuests(const TableLoader& tables, ContentReport& report) {
  const auto& table = tables.Table<Quest>();
  // Built once before the loop, so the maps are not walked again for every quest.
  const std::unordered_set<int32_t> gatherables = PlacedGatherables(tables);
  for (int i = 0; i < table.sheet.GetDataCount(); ++i) {
    const Quest& row = table.sheet.GetData(i);
    RowSpot<Quest> spot{table, i, report};
    // 0 means no earlier quest is needed and is not looked up.
    if (row.NeedQID() != 0 && !Has<Quest>(tables, row.NeedQID())) {
      spot.Add("NeedQID", Missing<Quest>("quest", row.NeedQID()));
    }
    // NeedZhiYeID is the class ID plus one.
    if (row.NeedZhiYeID() != 0 && !Has<PlayerData>(tables, row.NeedZhiYeID() - 1)) {
      // A cell of 3 means class 2, so the message names class 2 and the suffix explains the
      // difference from the cell.
      spot.Add("NeedZhiYeID", Missing<PlayerData>("class", row.NeedZhiYeID() - 1) +
                                  " (NeedZhiYeID is the class plus one)");
    }
    for (size_t r = 0; r < row.JiangLi().size(); ++r) {
      int32_t id = row.JiangLi()[r].id;
      if (!Has<Items>(tables, id)) spot.Add("JiangLi", At(r, "id") + Missing<Items>("item", id));
    }
    // This range test relies on kKill being the lowest kind and kEscort the highest; a new kind
    // must move the bound and get its own branch below.
    if (row.LeiXing() < kKill || row.LeiXing() > kEscort) {
      spot.Add("LeiXing", Concat({"no objective kind ", std::to_string(row.LeiXing()),
                                  " (0 kill, 1 gather, 2 visit, 3 escort)"}));
      // With an unknown kind there is no telling which table the targets belong to, so they are
      // skipped. The checks above have already run for this row.
      continue;
    }
    for (size_t o = 0; o < row.NeiRong().size(); ++o) {
      int32_t id = row.NeiRong()[o].id;
      if (row.LeiXing() == kKill && !Has<MonstersDate>(tables, id)) {
        spot.Add("NeiRong", At(o, "id") + Missing<MonstersDate>("monster", id));
      } else if (row.LeiXing() == kGather && !gatherables.count(id)) {
        spot.Add("NeiRong", Concat({At(o, "id"), "no gatherable ", std::to_string(id),
                                    " on any map (Cao, Kuang or Yu of ", SheetName<Map>(), ")"}));
      } else if ((row.LeiXing() == kVisit || row.LeiXing() == kEscort) && !Has<NPC>(tables, id)) {
        spot.Add("NeiRong", At(o, "id") + Missing<NPC>("NPC", id));
      }
    }
  }
}

void CheckNpcs(const TableLoader& tables, ContentReport& report) {
  const auto& table = tables.Table<NPC>();
  for (int i = 0; i < table.sheet.GetDataCount(); ++i) {
    const auto& quests = table.sheet.GetData(i).RenWus();
    // An NPC whose quest list starts with 0 offers no quests at all.
    if (quests.empty() || quests.front() == 0) continue;
    for (size_t q = 0; q < quests.size(); ++q) {
      // Only a leading 0 switches the list off. In 5, 0, 7 the 0 is looked up like any quest ID
      // and reported if no such row exists.
      if (!Has<Quest>(tables, quests[q])) {
        RowSpot<NPC>{table, i, report}.Add(
            "RenWus", Concat({"[", std::to_string(q), "]: ", Missing<Quest>("quest", quests[q])}));
      }
    }
  }
}

// Sheets the game rolls from: empty (or only the header line) they load fine and break play.
template <class Row>
void NeedsRows(const TableLoader& tables, ContentReport& report, const char* why) {
  const auto& table = tables.Table<Row>();
  if (table.sheet.GetDataCount() == 0) {
    // The column is "-" because the whole sheet is at fault, not one cell.
    report.Add(table.path, 1, "-", Concat({"has no rows; ", why}));
  }
}

void CheckNeededSheets(const TableLoader& tables, ContentReport& report) {
  NeedsRows<DiaoLuoQLevel>(tables, report, "drops need at least one quality level");
  NeedsRows<AllAffixes>(tables, report, "magic and rare items need affixes to roll");
  NeedsRows<HuoBiData>(tables, report, "the currencies (gold, experience) need their rows");
}

// Both ends of a recipe must exist: the item made and each ingredient.
void CheckRecipes(const TableLoader& tables, ContentReport& report) {
  const auto& table = tables.Table<JiaGongData>();
  for (int i = 0; i < table.sheet.GetDataCount(); ++i) {
    const JiaGongData& row = table.sheet.GetData(i);
    RowSpot<JiaGongData> spot{table, i, report};
    if (!Has<Items>(tables, row.ItemID())) spot.Add("ItemID", Missing<Items>("item", row.ItemID()));
    for (size_t n = 0; n < row.Needs().size(); ++n) {
      int32_t id = row.Needs()[n].i;
      if (!Has<Items>(tables, id)) spot.Add("Needs", At(n, "i") + Missing<Items>("item", id));
    }
  }
}

}  // namespace

// Experience, prices and quality levels below zero read as numbers but turn into lost
// experience, money made from buying, and loot that rolls from nothing.
template <class Row, class Value>
void NotNegative(const TableLoader& tables, ContentReport& report, const char* column,
                 Value (Row::*get)() const) {
  // Row and Value are deduced from the getter passed in, so calls name no types. Zero passes.
  const auto& table = tables.Table<Row>();
  for (int i = 0; i < table.sheet.GetDataCount(); ++i) {
    const auto value = (table.sheet.GetData(i).*get)();
    if (value < 0) {
      RowSpot<Row>{table, i, report}.Add(column,
                                         Concat({"must not be negative: ", std::to_string(value)}));
    }
  }
}

// The counterpart of NotNegative for getters that return a list; each negative entry gets its own
// line with its index.
template <class Row, class List>
void NoneNegative(const TableLoader& tables, ContentReport& report, const char* column,
                  const List& (Row::*get)() const) {
  const auto& table = tables.Table<Row>();
  for (int i = 0; i < table.sheet.GetDataCount(); ++i) {
    const List& list = (table.sheet.GetData(i).*get)();
    for (size_t e = 0; e < list.size(); ++e) {
      if (list[e] < 0) {
        RowSpot<Row>{table, i, report}.Add(
            column,
            Concat({"[", std::to_string(e), "]: must not be negative: ", std::to_string(list[e])}));
      }
    }
  }
}

void CheckNotNegative(const TableLoader& tables, ContentReport& report) {
  NotNegative(tables, report, "NeedEXP", &LevelUpNeedEXP::NeedEXP);
  NoneNegative(tables, report, "EXP", &MonstersDate::EXP);
  NotNegative(tables, report, "Buy", &Items::Buy);
  NotNegative(tables, report, "Price", &Items::Price);
  NotNegative(tables, report, "Buy", &HuoBiData::Buy);
  NotNegative(tables, report, "Price", &HuoBiData::Price);
  NotNegative(tables, report, "ILevel", &Items::ILevel);
  NotNegative(tables, report, "Qlevel", &Items::Qlevel);
  NotNegative(tables, report, "QLevel", &DiaoLuoQLevel::QLevel);
  NotNegative(tables, report, "LevelMin", &AllAffixes::LevelMin);
  // Reward counts need their own loop because the number sits in field c of each entry, while
  // NoneNegative compares the entries themselves with 0.
  const auto& quests = tables.Table<Quest>();
  for (int i = 0; i < quests.sheet.GetDataCount(); ++i) {
    const auto& rewards = quests.sheet.GetData(i).JiangLi();
    for (size_t r = 0; r < rewards.size(); ++r) {
      if (rewards[r].c < 0) {
        RowSpot<Quest>{quests, i, report}.Add(
            "JiangLi",
            At(r, "c") + Concat({"must not be negative: ", std::to_string(rewards[r].c)}));
      }
    }
  }
}

// The order of these calls sets the order of the lines in the report; no check depends on the
// result of an earlier one.
void ContentValidator::Check(const TableLoader& tables, ContentReport& report) {
  CheckNeededSheets(tables, report);
  CheckNotNegative(tables, report);
  CheckLevels(tables, report);
  CheckClasses(tables, report);
  CheckMonsters(tables, report);
  CheckMaps(tables, report);
  CheckQuests(tables, report);
  CheckNpcs(tables, report);
  CheckRecipes(tables, report);
}
