// The dead-content search of --check-content: each case plants one kind of dead content in a
// copy of the fixture content and expects exactly that finding to appear (or, where the case
// brings content to life, a finding to go).

// GCC 12 at -O1 takes std::function members inside <regex> for uninitialised (a false alarm
// in its own headers), so that warning is off for this file.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/ContentCheck.h"
#include "core/ReachabilityCheck.h"
#include "data/ContentError.h"
#include "data/TableLoader.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

struct Edit {
  std::string file;  ///< under the content folder
  std::string from;  ///< an ECMAScript pattern; its first match is replaced
  std::string to;
};

// The checks for `appears` and `goes` are independent, and an empty string switches its check off.
// `goes` has a default because nearly every case only plants something.
struct Case {
  const char* name;
  std::vector<Edit> edits;
  std::string appears;    ///< part of a finding that is new, or empty
  std::string goes = "";  ///< part of a finding that is gone, or empty
};

// GoogleTest finds this by argument-dependent lookup and prints the case name where it would
// otherwise dump the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

// Puts a backslash before each character with a meaning in an ECMAScript pattern: in the
// replacement, `$&` is the matched character. For example, `[0]` becomes `\[0\]`.
std::string Escaped(const std::string& text) {
  return std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

// Replaces the first match of `from` by `to`, where $1 to $9 stand for its groups.
void Apply(const fs::path& content, const Edit& edit) {
  const fs::path file = content / edit.file;
  // The match results point into this string, so it must stay alive and unchanged until the file
  // is written.
  const std::string text = testsupport::ReadFile(file);
  std::smatch m;
  // An edit that matches nothing is a fatal failure, so a case can't pass or fail on unchanged
  // content after the fixture's wording moves on. ASSERT macros return without a value, which is
  // why the function is void.
  ASSERT_TRUE(std::regex_search(text, m, std::regex(edit.from)))
      << edit.file << ": no match for " << edit.from;
  std::string to;
  for (size_t i = 0; i < edit.to.size(); ++i) {
    // Just one digit is read after the dollar sign, so `$150` is group 1 followed by the text 50,
    // and `$11` is group 1 followed by 1. The usual regex format syntax also accepts two-digit
    // groups, so it could take these differently. A dollar sign without a digit after it stays as
    // it is.
    const bool group = edit.to[i] == '$' && i + 1 < edit.to.size() && std::isdigit(edit.to[i + 1]);
    to += group ? m[edit.to[++i] - '0'].str() : std::string(1, edit.to[i]);
  }
  testsupport::WriteFile(file, m.prefix().str() + to + m.suffix().str());
}

// Runs the search alone on one content folder and returns its findings without the folder's path.
// The cut relies on each line starting with that path. The set merges equal lines and keeps them
// sorted, as Minus needs.
std::set<std::string> Findings(const fs::path& content) {
  tables::TableLoader tables = tables::TableLoader::Load({content, {}, true});
  ContentReport report;
  CheckDeadContent(tables, content, report);
  std::set<std::string> lines;
  for (const std::string& line : report.Lines()) lines.insert(line.substr(content.string().size()));
  return lines;
}

// std::set_difference needs both inputs in the same order, which the two sets provide. The result
// is what `a` has and `b` lacks, so swapping the arguments turns new findings into gone ones.
std::vector<std::string> Minus(const std::set<std::string>& a, const std::set<std::string>& b) {
  std::vector<std::string> out;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
  return out;
}

bool AnyHas(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

std::string Join(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// A literal piece of a CSV file (quotes inside a cell doubled) as a pattern.
std::string Csv(const std::string& text) {
  return Escaped(text);
}

// These strings must stay above kCases: within one source file, such objects are initialised in
// order of definition, and the table copies them.
const std::string kQuests = "tables/QuestData/Quest.csv";
const std::string kMaps = "tables/MapData/Map.csv";
// Group 1 holds everything up to the value, and the closing 0 lies outside it. A replacement of
// `$150` therefore keeps the property and turns its value from 0 into 50. The `\s*` parts let the
// property span several lines.
const std::string kTeleportLevel = R"(("name": "needLevel",\s*"type": "int",\s*"value": )0)";
const std::string kTeleportQuest = R"(("name": "needRenWuID",\s*"type": "int",\s*"value": )0)";

// `from` is a pattern, so literal CSV text with brackets goes through Csv or is escaped by hand,
// while `to` is plain text apart from `$` and a digit. The edits of one case are applied in order
// to the same copy. Expected texts include the row and column, so adding or moving fixture rows
// means updating them. In the quest row `1,0,0,1,0,Map1`, the fourth cell is the needed level, and
// the third is the class plus one: 6 is reported as class 5.
const Case kCases[] = {
    {"a key the code shows",
     {{"tables/LanguageData/TextData.csv", "TS_LevelUP,", "TS_LevelUp_Old,"}},
     R"(TextData.csv:1:ID: text "TS_LevelUP" is missing from the general text table)"},
    {"a key a row needs, in one language",
     {{"tables/LanguageData/TextData.csv", "苔スライム,이끼 슬라임", "苔スライム,"}},
     R"(MonstersDate.csv:2:ID: text "GName_1" has no Korean text)"},
    {"a quest text",
     {{"tables/LanguageData/QuestTextData.csv", "Quest_Name_1,", "Quest_Title_1,"}},
     R"(Quest.csv:2:ID: text "Quest_Name_1" is missing from the quest text table)"},
    {"a kill target only elites are",
     {{kQuests, Csv(R"(Map1,"[{""id"":1,""c"":5}]")"), R"(Map1,"[{""id"":3,""c"":5}]")"}},
     "Quest.csv:2:NeiRong: quest 1 can never be handed in: [0].id: monster 3 never spawns: "
     "listed only in Map1 JingYings, and elite and boss tables never spawn"},
    {"a kill target on a map nobody reaches",
     {{kMaps, Csv(R"("[{""id"":3,""q"":0})"), R"("[{""id"":3,""q"":1})"},
      {kQuests, Csv(R"(Map1,"[{""id"":1,""c"":5}]")"), R"(Map1,"[{""id"":3,""c"":5}]")"}},
     "[0].id: monster 3 never spawns: listed in Map2 Guais on maps that cannot be reached"},
    {"a gathering target that only fishing spots are",
     {{kMaps, Csv(R"("[{""id"":1,""q"":1}]","[{""id"":1,""q"":1}]")"),
       (R"("[{""id"":1,""q"":1}]","[{""id"":7,""q"":1}]")")},
      {kQuests, Csv(R"("[{""id"":3101,""c"":3}]")"), R"("[{""id"":7,""c"":3}]")"}},
     "Quest.csv:3:NeiRong: quest 2 can never be handed in: [0].id: gatherable 7 never appears: "
     "listed in Map1 Yu, a map without spawn points for it"},
    {"ore spawn points of a map whose ore list spawns nothing",
     {{kMaps, Csv(R"("[{""id"":3101,""q"":1}]","[{""id"":1,""q"":1}]")"),
       R"("[{""id"":3101,""q"":1}]",[])"}},
     "Map.csv:3:Kuang: map Map1: nothing ever appears on its 1 ore spawn point(s), since its "
     "Kuang list spawns nothing"},
    {"a visit that asks for a count",
     {{kQuests, "1,0,0,1,0,Map1", "1,2,0,1,0,Map1"}},
     "Quest.csv:2:NeiRong: quest 1 can never be handed in: [0].c: visits and escorts are never "
     "counted"},
    {"a quest above the reachable level",
     {{kQuests, "1,0,0,1,0,Map1", "1,0,0,50,0,Map1"}},
     "Quest.csv:2:NeedLevel: quest 1 can never be handed in: it needs level 50, and the character "
     "reaches level 9 at most"},
    {"a quest for a class nobody plays",
     {{kQuests, "1,0,0,1,0,Map1", "1,0,6,1,0,Map1"}},
     "Quest.csv:2:NeedZhiYeID: quest 1 can never be handed in: it asks for class 5"},
    {"an item above every drop and shop level",
     {{"tables/ItemsData/Items.csv", "2001,100,0,1,1,", "2001,100,0,1,30,"}},
     "Items.csv:7:Qlevel: item 2001 can never be obtained: its quality level 30 is above the "
     "strongest monster that spawns (level 3) and every map with a blacksmith (level 1 at most)"},
    {"a quest reward, once a placed NPC offers the quests",
     {{"tables/NPCData/NPC.csv", Csv(R"([0],[0])"), R"([0],"[1,2]")"}},
     "",
     "Items.csv:10:ID: item 3001 can never be obtained"},
    {"levels above what the monsters pay for",
     {{"tables/VelmorraDate/MonstersDate.csv", R"(2,0,1,0,\[3\])", "2,0,1,0,[1]"}},
     "LevelUpNeedEXP.csv:8:NeedEXP: level 8 cannot be reached: kills take the character to "
     "level 7 (the strongest monster that spawns is level 1)"},
    {"an affix of a kind no rule reads",
     {{"tables/Affixes/AllAffixes.csv", "AddMaxDamage", "AddSockets"}},
     "AllAffixes.csv:2:AddConust: affix 1 does nothing in the game: no rule reads AddSockets"},
    {"a teleport above the reachable level",
     {{"maps/Map0.tmj", kTeleportLevel, "$150"}},
     "Map.csv:3:ID: map Map1 cannot be reached from Map0: the teleport from Map0 needs level 50, "
     "and the character reaches level 1 at most"},
    {"a teleport behind a quest that cannot be done",
     {{"maps/Map0.tmj", kTeleportQuest, "$11"}},
     "Map.csv:3:ID: map Map1 cannot be reached from Map0: the teleport from Map0 needs quest 1, "
     "which can never be handed in"},
};

class DeadContent : public ::testing::TestWithParam<Case> {};

// Compares the findings before and after the edits, so dead content the fixture already has
// doesn't count as planted. Only the named finding is looked for: others that come with it are
// accepted, and are listed if the check fails.
TEST_P(DeadContent, PlantedOneFindsOne) {
  const Case& c = GetParam();
  // Each case gets its own folder, so its edits reach neither the fixture nor another case.
  testsupport::TempDir dir;
  fs::copy(testsupport::FixtureContent(), dir.Path(), fs::copy_options::recursive);
  const std::set<std::string> before = Findings(dir.Path());
  // A fatal failure inside Apply only leaves Apply, so the macro is needed to end the test as
  // well.
  for (const Edit& edit : c.edits) ASSERT_NO_FATAL_FAILURE(Apply(dir.Path(), edit));
  const std::set<std::string> after = Findings(dir.Path());
  const std::vector<std::string> added = Minus(after, before);
  const std::vector<std::string> gone = Minus(before, after);
  if (!c.appears.empty()) {
    EXPECT_TRUE(AnyHas(added, c.appears)) << "new:\n" << Join(added);
  }
  if (!c.goes.empty()) {
    EXPECT_TRUE(AnyHas(gone, c.goes)) << "gone:\n" << Join(gone);
  }
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must differ
// from each other even after the replacement below.
INSTANTIATE_TEST_SUITE_P(EachKind, DeadContent, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  for (char& ch : name) {
    // The cast matters because isalnum is undefined for negative char values. A comma and a space
    // each become an underscore, so "needs, in" turns into "needs__in".
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return name;
});

// Copies the real content with one planted dead item: without --strict the check still passes
// and names it as a warning; with --strict it fails on it.
TEST(DeadContentCommand, WarnsByDefaultAndFailsWithStrict) {
  testsupport::TempDir dir;
  fs::copy(testsupport::RealContent(), dir.Path(), fs::copy_options::recursive);
  // The leading line break ties 1002 to the first cell of a row, so the same digits elsewhere
  // don't match. The three groups keep the cells between, and only the fifth changes:
  // `1002,100,0,1,5,` would become `1002,100,0,1,99,`.
  Apply(dir.Path(),
        {"tables/ItemsData/Items.csv", R"(\n1002,(\d+),(\d+),(\d+),\d+,)", "\n1002,$1,$2,$3,99,"});
  // Leaves out the file and row number, so the test doesn't depend on where the item stands in the
  // table.
  const std::string finding = ":Qlevel: item 1002 can never be obtained";
  std::ostringstream out, err, strictOut, strictErr;
  EXPECT_EQ(RunContentCheck(dir.Path(), out, err), 0) << err.str();
  EXPECT_NE(err.str().find(finding), std::string::npos) << err.str();
  EXPECT_NE(err.str().find(" warning(s): content the game never reaches"), std::string::npos);
  // The fourth argument turns on strict mode. Fresh streams keep the first run's warning from
  // satisfying the checks on this one.
  EXPECT_EQ(RunContentCheck(dir.Path(), strictOut, strictErr, true), 1);
  EXPECT_NE(strictErr.str().find(finding), std::string::npos) << strictErr.str();
  EXPECT_NE(strictErr.str().find(" content problem(s)"), std::string::npos);
}

// The shipped world has no dead content: every quest, item, level, affix kind, text and map
// can be reached, so even --strict finds nothing.
TEST(DeadContentCommand, TheShippedContentPassesWithStrict) {
  std::ostringstream out, err;
  EXPECT_EQ(RunContentCheck(testsupport::RealContent(), out, err, true), 0) << err.str();
  // An empty error stream rules out warnings too, which the exit code alone would not show.
  EXPECT_EQ(err.str(), "");
}

}  // namespace
