// Quests that can never be handed in, and why.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/ReachabilityParts.h"
#include "core/ReachableWorld.h"
#include "data/ContentError.h"
#include "data/ContentValidator.h"
#include "data/TableLoader.h"
#include "data/TextJoin.h"
#include "data/rows/Map.h"
#include "data/rows/Quest.h"
#include "quests/QuestEnums.h"

using tables::Concat;

namespace {

std::string Num(int64_t n) {
  return std::to_string(n);
}

// The map tables that list `id` among the spawning entries `pick` hands over, as "Map1 Boss".
template <class Pick>
std::vector<std::string> Listings(const ReachableWorld& world, int32_t id, Pick pick) {
  std::vector<std::string> found;
  for (const tables::Map& row : world.tables.GetList<tables::Map>()) {
    // `pick` gets the row and a callback, and calls the callback once per column it wants
    // searched. One map can therefore add several listings.
    pick(row, [&](const char* column, const std::vector<int32_t>& ids) {
      if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
        // WhereListed splits this text at the first space to get the map back, so the ID must come
        // first and hold no space.
        found.push_back(row.ID() + " " + column);
      }
    });
  }
  return found;
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string s;
  for (const std::string& p : parts) s += (s.empty() ? "" : ", ") + p;
  return s;
}

// Where a target that never spawns is listed, and why that listing does not spawn it.
std::string WhereListed(const ReachableWorld& world, const std::vector<std::string>& spawning,
                        const std::vector<std::string>& idle, const char* idleWhy) {
  // The target is known never to spawn, so each listing in a spawning column has one of two
  // causes: the map is out of reach, or it is reached and has no points for the target.
  std::vector<std::string> unreached;
  std::vector<std::string> noPoints;
  for (const std::string& listing : spawning) {
    // "Map3 Guais" gives "Map3".
    const std::string map = listing.substr(0, listing.find(' '));
    (world.mapsReached.count(map) ? noPoints : unreached).push_back(listing);
  }
  std::string why;
  const auto add = [&](const std::string& part) { why += (why.empty() ? "" : "; ") + part; };
  if (!unreached.empty()) add("listed in " + Joined(unreached) + " on maps that cannot be reached");
  if (!noPoints.empty())
    add("listed in " + Joined(noPoints) + ", a map without spawn points for it");
  if (!idle.empty()) add("listed only in " + Joined(idle) + ", " + idleWhy);
  // No listing at all, in spawning or idle columns, leaves `why` empty.
  return why.empty() ? "listed in no map's spawn table" : why;
}

// Sorts the monster's listings by column: Guais counts as spawning, JingYings and Boss as idle.
// The split has to agree with what the solved world treats as spawning, or the reason will
// contradict the verdict.
std::string KillProblem(const ReachableWorld& world, int32_t id) {
  const auto spawning = Listings(world, id, [](const tables::Map& m, auto add) {
    add("Guais", ReachableWorld::Spawning(m.Guais()));
  });
  const auto idle = Listings(world, id, [](const tables::Map& m, auto add) {
    add("JingYings", ReachableWorld::Spawning(m.JingYings()));
    add("Boss", ReachableWorld::Spawning(m.Boss()));
  });
  return Concat({"monster ", Num(id), " never spawns: ",
                 WhereListed(world, spawning, idle, "and elite and boss tables never spawn")});
}

std::string GatherProblem(const ReachableWorld& world, int32_t id) {
  const auto spawning = Listings(world, id, [](const tables::Map& m, auto add) {
    add("Cao", ReachableWorld::Spawning(m.Cao()));
    add("Kuang", ReachableWorld::Spawning(m.Kuang()));
    add("Yu", ReachableWorld::Spawning(m.Yu()));
  });
  return Concat({"gatherable ", Num(id), " never appears: ", WhereListed(world, spawning, {}, "")});
}

void ReportObjectives(const ReachableWorld& world, const tables::Quest& q,
                      const std::function<void(const char*, const std::string&)>& add) {
  for (size_t i = 0; i < q.NeiRong().size(); ++i) {
    const auto& o = q.NeiRong()[i];
    // Only objectives that cannot be met get a line, so a quest that fails on its requirements
    // alone gets none from here.
    if (world.CanMeet(q.LeiXing(), o.id, o.c)) continue;
    // The index counts from 0, so the third objective is reported as "[2].id: " and so on.
    const std::string at = Concat({"[", Num(static_cast<int64_t>(i)), "]."});
    // The type belongs to the quest, not to the objective, so all objectives of one quest take the
    // same branch.
    switch (static_cast<QuestEnum>(q.LeiXing())) {
      case QuestEnum::JiSha:
        add("NeiRong", at + "id: " + KillProblem(world, o.id));
        break;
      case QuestEnum::CaiJi:
        add("NeiRong", at + "id: " + GatherProblem(world, o.id));
        break;
      default:
        add("NeiRong", at + "c: visits and escorts are never counted, so only a count of 0 is met");
    }
  }
}

// The tests are independent, so a quest that fails several of them gets a line for each.
void ReportRequirements(const ReachableWorld& world, const tables::Quest& q,
                        const std::function<void(const char*, const std::string&)>& add) {
  if (!world.IsOffered(q.ID())) add("ID", "no NPC on a map that can be reached offers it");
  const int32_t zhiYe = ContentValidator::kStartingClass;
  // The column holds the class plus one, and 0 means any class. If the starting class were 0, a
  // value of 1 would pass and 3 would be reported as class 2. The test for 0 keeps an open quest
  // from being read as one for class -1.
  if (q.NeedZhiYeID() != 0 && q.NeedZhiYeID() != zhiYe + 1) {
    add("NeedZhiYeID",
        Concat({"it asks for class ", Num(q.NeedZhiYeID() - 1),
                " (NeedZhiYeID is the class plus one), and every character is class ",
                Num(zhiYe)}));
  }
  if (q.NeedLevel() > world.level) {
    add("NeedLevel", Concat({"it needs level ", Num(q.NeedLevel()),
                             ", and the character reaches level ", Num(world.level), " at most"}));
  }
  // Only the direct predecessor is named. In a chain of dead quests, each row points one step
  // back, and the root cause stands at the first of them.
  if (q.NeedQID() != 0 && !world.questsDone.count(q.NeedQID())) {
    add("NeedQID",
        Concat({"quest ", Num(q.NeedQID()), " must be handed in first, and never can be"}));
  }
}

}  // namespace

void ReportDeadQuests(const ReachableWorld& world, ContentReport& report) {
  const auto& table = world.tables.Table<tables::Quest>();
  for (int i = 0; i < table.sheet.GetDataCount(); ++i) {
    const tables::Quest& q = table.sheet.GetData(i);
    if (world.questsDone.count(q.ID())) continue;
    // Ties each message to the current row and quest, so the two helpers supply only a column and
    // a reason. It captures by reference and must not outlive this pass of the loop.
    const auto add = [&](const char* column, const std::string& what) {
      report.Add(table.path, table.LineOf(i), column,
                 Concat({"quest ", Num(q.ID()), " can never be handed in: ", what}));
    };
    // Both helpers run for each dead quest, so the report shows all the causes they find at once,
    // with the requirements before the objectives.
    ReportRequirements(world, q, add);
    ReportObjectives(world, q, add);
  }
}
