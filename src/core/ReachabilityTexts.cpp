// Text keys the code or a row asks for that some language lacks. The item and affix keys
// are the item checks' (src/items/ItemContentChecks.h); here are the rest of the code's keys.

#include <string>

#include "core/ReachabilityParts.h"
#include "data/CodeTextKeys.h"
#include "data/ContentError.h"
#include "data/TableLoader.h"
#include "data/TextKeyCheck.h"
#include "data/rows/Map.h"
#include "data/rows/MonstersDate.h"
#include "data/rows/NPC.h"
#include "data/rows/Quest.h"
#include "data/rows/TextData.h"
#include "quests/QuestEnums.h"

using textkeys::KeyPart;
using textkeys::TextSheet;

namespace {

// Holds one check per text sheet for the whole run. The three sheets have different row types, so
// each needs its own TextKeyCheck; Need() and PathOf() turn the sheet named by a key into the
// right one at run time.
class TextChecks {
 public:
  TextChecks(const tables::TableLoader& tables, ContentReport& report)
      : text(tables.Table<tables::TextData>(), "general", report),
        quest(tables.Table<tables::QuestTextData>(), "quest", report),
        npc(tables.Table<tables::NPCTextData>(), "NPC", report) {}

  void Need(TextSheet sheet, const std::string& key, const std::string& path, int line,
            const char* column) {
    // A new TextSheet value needs its own case here and in PathOf(), which treats every sheet but
    // the quest and NPC ones as the general one.
    switch (sheet) {
      case TextSheet::Text:
        return text.Need(key, path, line, column);
      case TextSheet::QuestText:
        return quest.Need(key, path, line, column);
      case TextSheet::NPCText:
        return npc.Need(key, path, line, column);
    }
  }
  const std::string& PathOf(TextSheet sheet) const {
    return sheet == TextSheet::QuestText ? quest.TextPath()
           : sheet == TextSheet::NPCText ? npc.TextPath()
                                         : text.TextPath();
  }

 private:
  tables::TextKeyCheck<tables::TextData> text;
  tables::TextKeyCheck<tables::QuestTextData> quest;
  tables::TextKeyCheck<tables::NPCTextData> npc;
};

template <class Row, class Visit>
void EachRow(const tables::KeyedSheet<Row>& table, Visit visit) {
  // The same index fetches the row and its line, so a report points at the row that gave the
  // value.
  for (int i = 0; i < table.sheet.GetDataCount(); ++i) {
    visit(table.sheet.GetData(i), table.path, table.LineOf(i));
  }
}

std::string N(int64_t v) {
  return std::to_string(v);
}

// Takes the parts that ForEachRowValue() has no case for. A part that matches none of these tests
// makes no calls.
template <class Need>
void ForEachNpcValue(const tables::TableLoader& tables, KeyPart part, Need need) {
  EachRow(tables.Table<tables::NPC>(), [&](const tables::NPC& r, const std::string& p, int l) {
    if (part == KeyPart::NPCID) need(N(r.ID()), p, l, "ID");
    // Kind 0 asks for no text.
    if (part == KeyPart::NPCKind && r.LeiXing() != 0) need(N(r.LeiXing()), p, l, "LeiXing");
    // A greeting number of 0 means the NPC does not greet.
    if (part == KeyPart::NPCGreeting && r.DuiBai().s != 0) {
      need(N(r.DuiBai().s), p, l, "DuiBai");
      // Once the first number is set, the second is asked for too, even when it is 0.
      need(N(r.DuiBai().o), p, l, "DuiBai");
    }
    // A topic list that starts with 0 holds no topics.
    if (part == KeyPart::NPCTopic && !r.TalkeIDs().empty() && r.TalkeIDs().front() != 0) {
      // Only the first entry decides whether the list counts: 4, 0, 7 asks for all three, while 0,
      // 4, 7 asks for none.
      for (int32_t t : r.TalkeIDs()) need(N(t), p, l, "TalkeIDs");
    }
  });
}

// Calls `need(value, path, line, column)` for every value the content gives `part`, at the
// row that gives it.
template <class Need>
void ForEachRowValue(const tables::TableLoader& tables, KeyPart part, Need need) {
  using S = const std::string&;
  switch (part) {
    case KeyPart::MonsterID:
      return EachRow(tables.Table<tables::MonstersDate>(),
                     [&](const auto& r, S p, int l) { need(N(r.ID()), p, l, "ID"); });
    case KeyPart::MapID:
      return EachRow(tables.Table<tables::Map>(),
                     [&](const auto& r, S p, int l) { need(r.ID(), p, l, "ID"); });
    case KeyPart::GatherableID:
      // Gatherables come from two tables, so this call does not return: the quests below still
      // have to be visited.
      EachRow(tables.Table<tables::Map>(), [&](const tables::Map& r, S p, int l) {
        for (const auto& e : r.Cao()) need(N(e.id), p, l, "Cao");
        for (const auto& e : r.Kuang()) need(N(e.id), p, l, "Kuang");
        for (const auto& e : r.Yu()) need(N(e.id), p, l, "Yu");
      });
      return EachRow(tables.Table<tables::Quest>(), [&](const tables::Quest& r, S p, int l) {
        // Objective IDs of other quest kinds name other things, such as the monsters of a kill
        // quest.
        if (r.LeiXing() != static_cast<int32_t>(QuestEnum::CaiJi)) return;
        for (const auto& o : r.NeiRong()) need(N(o.id), p, l, "NeiRong");
      });
    case KeyPart::QuestID:
      return EachRow(tables.Table<tables::Quest>(),
                     [&](const auto& r, S p, int l) { need(N(r.ID()), p, l, "ID"); });
    case KeyPart::QuestKind:
      return EachRow(tables.Table<tables::Quest>(),
                     [&](const auto& r, S p, int l) { need(N(r.LeiXing()), p, l, "LeiXing"); });
    default:
      return ForEachNpcValue(tables, part, need);
  }
}

}  // namespace

// Walks the table of keys used in code. A key with no part is complete as it stands; any other is
// a prefix that each value of its part completes.
void ReportMissingTexts(const tables::TableLoader& tables, ContentReport& report) {
  TextChecks checks(tables, report);
  for (const textkeys::CodeTextKey& key : textkeys::kCodeTextKeys) {
    if (key.withItems) continue;
    const std::string prefix(key.key);
    if (key.part == KeyPart::None) {
      // No content row asks for a fixed key, so the report points at the first line of the text
      // sheet that should hold it.
      checks.Need(key.sheet, prefix, checks.PathOf(key.sheet), 1, "ID");
      continue;
    }
    ForEachRowValue(
        tables, key.part,
        [&](const std::string& value, const std::string& path, int line, const char* column) {
          // A prefix "Abc" and the value 12 ask for "Abc12". Rows may share a value, as quests of
          // one kind do, and then each asks for the same key with its own line.
          checks.Need(key.sheet, prefix + value, path, line, column);
        });
  }
}
