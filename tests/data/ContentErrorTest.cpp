// Broken content: every kind of problem is reported as `path:row:column: what`, all of them
// in one go, and the load fails.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "data/ExcelDataManager.h"
#include "support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testsupport::TempDir;

const std::string kHuoBi = "ID,LeiXing,Name,IconStr,Des,Buy,Price\n";
const std::string kPlayer =
    "ID,AR_YinZi,Strength,Dexterity,Vitality,Energy,Defense,HP,MP,LevelUpAddHP,LevelUpAddMP,"
    "VitalityUpAddHP,EnergyUpAddMP\n";
const std::string kMap = "ID,Level,Guais,JingYings,Boss,Cao,Kuang,Yu\n";
const std::string kNpc = "ID,LeiXing,DuiBai,TalkeIDs,RenWus\n";
const std::string kQuest = "ID,LeiXing,NeedZhiYeID,NeedLevel,NeedQID,MapID,NeiRong,JiangLi\n";
const std::string kRecipe = "ID,Level,ItemID,Needs\n";
const std::string kMonster =
    "ID,LeiXing,IsZhuDong,JiBie,Level,EXP,HPMax,MeleeAttack,AttackRating_M,RangedAttack,"
    "AttackRating_R,Defense,Block,DamageRes,MagicRes,FireRes,ColdRes,LightningRes,PoisonRes\n";

// A copy of the fixture content with one sheet replaced (or removed when `text` is empty).
class BrokenContent {
 public:
  // With `append`, `text` holds rows added after the fixture's own rows.
  BrokenContent(const std::string& sheet, const std::string& text, bool append = false) {
    // The whole fixture is copied into a temporary directory, so the shared content stays
    // untouched and the other sheets remain valid. A load then reports what the one changed sheet
    // causes.
    fs::copy(testsupport::FixtureContent(), dir_.Path(), fs::copy_options::recursive);
    fs::path file = SheetPath(sheet);
    std::string original = testsupport::ReadFile(file);
    fixtureLines_ = static_cast<int>(std::count(original.begin(), original.end(), '\n'));
    // Append is tested first, so an empty text with append leaves the sheet as it was, while an
    // empty text without append removes it.
    if (append) {
      testsupport::WriteFile(file, original + text);
    } else if (text.empty()) {
      fs::remove(file);
    } else {
      testsupport::WriteFile(file, text);
    }
  }
  int FixtureLines() const { return fixtureLines_; }
  // A slash in the sheet name becomes a subdirectory: "MapData/Map" is the file
  // tables/MapData/Map.csv below the root.
  fs::path SheetPath(const std::string& sheet) const {
    return dir_.Path() / "tables" / (sheet + ".csv");
  }
  // The problem lines a load reports; empty when it loads.
  std::vector<std::string> LoadProblems() const {
    // Just a ContentError is turned into lines. Another kind of exception leaves this method and
    // fails the test, so it cannot pass for a reported problem.
    try {
      tables::TableLoader::Load({dir_.Path(), {}, true});
    } catch (const ContentError& e) {
      return e.Lines();
    }
    return {};
  }
  const fs::path& Root() const { return dir_.Path(); }

 private:
  TempDir dir_;
  int fixtureLines_ = 0;
};

// One broken sheet and the single line it must produce. The expected text starts with the colon
// before the row, as in ":2:Buy: ...", because the path differs with each temporary directory and
// is put in front later.
struct ProblemCase {
  const char* name;
  std::string sheet;
  std::string text;
  // Expected line after the file's path; a trailing '*' matches any rest.
  std::string expected;
  // Append `text` to the fixture sheet; `expected` then starts with the row within `text`.
  bool append = false;
};

// With a trailing '*' the rest is compared as a prefix: rfind with position 0 can match only at
// the start of the line. This serves messages whose tail is a parser's own wording, such as the
// one for bad JSON; other lines must be equal to the last character.
bool Matches(const std::string& line, const std::string& expected) {
  if (!expected.empty() && expected.back() == '*') {
    return line.rfind(expected.substr(0, expected.size() - 1), 0) == 0;
  }
  return line == expected;
}

// Exactly one line is required, so a case also fails when its fault sets off a second report
// elsewhere. A new case therefore needs text that is valid in all other respects, including
// references to other sheets.
void ExpectOnlyProblem(const ProblemCase& c) {
  BrokenContent content(c.sheet, c.text, c.append);
  std::vector<std::string> lines = content.LoadProblems();
  std::string rest = c.expected;
  if (c.append) {
    // ":<row in text>:..." -> ":<row in file>:..."
    size_t end = rest.find(':', 1);
    // The search for the colon starts at 1 to skip the leading one, so for ":1:Guais: ..." the
    // number cut out is "1". With 4 fixture lines the row becomes 5 and the result is ":5:Guais:
    // ...".
    int row = std::stoi(rest.substr(1, end - 1)) + content.FixtureLines();
    rest = ":" + std::to_string(row) + rest.substr(end);
  }
  std::string expected = content.SheetPath(c.sheet).string() + rest;
  ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
  EXPECT_TRUE(Matches(lines[0], expected)) << lines[0] << "\nexpected " << expected;
}

// Cases for problems found while reading a single sheet: its presence, header, row widths, cell
// values and keys. They replace the sheet, so the expected row is the real line in the file.
class ReadProblems : public testing::TestWithParam<ProblemCase> {};

TEST_P(ReadProblems, ReportedAtFileRowAndColumn) {
  ExpectOnlyProblem(GetParam());
}

// One CSV line from cells; cells holding quotes or commas are quoted.
std::string Row(std::initializer_list<std::string> cells) {
  std::string line;
  for (const std::string& cell : cells) {
    if (!line.empty()) line += ',';
    // A cell such as [1] goes out as it is, while [1,2] is quoted because its comma would
    // otherwise split it into two cells.
    if (cell.find_first_of("\",") == std::string::npos) {
      line += cell;
      continue;
    }
    line += '"';
    // A quote inside a quoted cell is doubled, so {"s":1} is written as "{""s"":1}" and the reader
    // gets the original JSON back.
    for (char ch : cell) line += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    line += '"';
  }
  return line + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Cells, ReadProblems,
    testing::Values(
        ProblemCase{"missing_file", "VelmorraDate/HuoBiData", "", ":0:-: missing file"},
        ProblemCase{"missing_column", "VelmorraDate/HuoBiData",
                    "ID,LeiXing,Name,IconStr,Buy,Price\n1,0,a,b,0,0\n", ":1:Des: missing column"},
        ProblemCase{"unknown_column", "VelmorraDate/HuoBiData",
                    "ID,LeiXing,Name,IconStr,Des,Buy,Price,Colour\n1,0,a,b,c,0,0,red\n",
                    ":1:Colour: unknown column"},
        ProblemCase{"repeated_column", "VelmorraDate/HuoBiData",
                    "ID,LeiXing,Name,IconStr,Des,Buy,Price,Buy\n1,0,a,b,c,0,0,0\n",
                    ":1:Buy: column appears twice"},
        ProblemCase{"int_out_of_range", "VelmorraDate/HuoBiData",
                    std::string(kHuoBi) + "1,0,a,b,c,3000000000,0\n",
                    ":2:Buy: int out of 32-bit range: \"3000000000\""},
        ProblemCase{"int_not_a_number", "VelmorraDate/HuoBiData",
                    std::string(kHuoBi) + "1,0,a,b,c,0,abc\n",
                    ":2:Price: expected an int, got \"abc\""},
        ProblemCase{"int_with_fraction", "VelmorraDate/HuoBiData",
                    std::string(kHuoBi) + "1,0,a,b,c,2.5,0\n",
                    ":2:Buy: expected an int, got \"2.5\""},
        ProblemCase{"float_with_junk", "VelmorraDate/PlayerData",
                    std::string(kPlayer) + "1,20,30,20,25,10,5,55,10,1.5x,1,3,1.5\n",
                    ":2:LevelUpAddHP: expected a float, got \"1.5x\""},
        ProblemCase{"bad_json", "MapData/Map",
                    kMap + Row({"Map0", "1", "[{\"id\":1,", "", "", "", "", ""}),
                    ":2:Guais: bad JSON: *"},
        // 100,000 levels used to overflow the stack; 65 is already one too many.
        ProblemCase{"text_not_utf8", "VelmorraDate/HuoBiData",
                    std::string(kHuoBi) + "1,0,caf\xe9,b,c,0,0\n",
                    ":2:Name: not UTF-8 text (byte 4)"},
        // Sheets the game rolls from load fine empty, and break play.
        ProblemCase{"currencies_header_only", "VelmorraDate/HuoBiData", kHuoBi,
                    ":1:-: has no rows; the currencies (gold, experience) need their rows"},
        ProblemCase{"drop_levels_header_only", "DiaoLuoData/DiaoLuoQLevel", "QLevel,IDs\n",
                    ":1:-: has no rows; drops need at least one quality level"},
        ProblemCase{"affixes_header_only", "Affixes/AllAffixes",
                    "ID,ZhuiID,SWLeiXing,AddConust,UpConust,Time,Skill,ZuoYongLeiXings,LevelMin,"
                    "XiYouDuMin\n",
                    ":1:-: has no rows; magic and rare items need affixes to roll"},
        ProblemCase{"negative_price", "VelmorraDate/HuoBiData",
                    std::string(kHuoBi) + "1,0,a,b,c,0,-5\n",
                    ":2:Price: must not be negative: -5"},
        ProblemCase{"json_nested_too_deeply", "MapData/Map",
                    kMap + Row({"Map0", "1", std::string(100000, '[') + std::string(100000, ']'),
                                "", "", "", "", ""}),
                    ":2:Guais: bad JSON: nested deeper than 64 levels at character 65"},
        ProblemCase{"json_nested_one_too_deep", "MapData/Map",
                    kMap + Row({"Map0", "1", std::string(65, '[') + std::string(65, ']'), "", "",
                                "", "", ""}),
                    ":2:Guais: bad JSON: nested deeper than 64 levels at character 65"},
        ProblemCase{
            "json_record_missing_field", "MapData/Map",
            kMap + Row({"Map0", "1", "[{\"id\":1,\"q\":2},{\"id\":1}]", "", "", "", "", ""}),
            ":2:Guais: [1]: missing field \"q\""},
        ProblemCase{"json_field_of_wrong_type", "MapData/Map",
                    kMap + Row({"Map0", "1", "", "[{\"id\":\"x\",\"q\":1}]", "", "", "", ""}),
                    ":2:JingYings: [0].id: expected an int, got \"x\""},
        ProblemCase{"json_fraction_for_int", "QuestData/Quest",
                    kQuest + Row({"1", "0", "0", "1", "0", "Map1", "[{\"id\":1.5,\"c\":1}]", ""}),
                    ":2:NeiRong: [0].id: expected an int, got 1.5"},
        ProblemCase{"json_list_for_record", "NPCData/NPC", kNpc + Row({"1", "0", "[1,2]", "", ""}),
                    ":2:DuiBai: expected a record, got [1,2]"},
        ProblemCase{"json_record_for_list", "NPCData/NPC",
                    kNpc + Row({"1", "0", "", "{\"s\":1}", ""}),
                    ":2:TalkeIDs: expected a list, got {\"s\":1}"},
        ProblemCase{
            "json_long_out_of_range", "VelmorraDate/MonstersDate",
            std::string(kMonster) +
                "1,0,0,0,[1],[9223372036854775808],,,[20],,[0],[2],0,[0],[0],[0],[0],[0],[0]\n",
            ":2:EXP: [0]: int out of 64-bit range: 9223372036854775808"},
        ProblemCase{"duplicate_int_key", "VelmorraDate/HuoBiData",
                    std::string(kHuoBi) + "1,0,a,b,c,0,0\n2,0,a,b,c,0,0\n1,0,a,b,c,0,0\n",
                    ":4:ID: duplicate key 1 (first at line 2)"},
        ProblemCase{"duplicate_string_key", "MapData/Map",
                    std::string(kMap) + "Map0,1,,,,,,\n\"Map0\",2,,,,,,\n",
                    ":3:ID: duplicate key Map0 (first at line 2)"},
        ProblemCase{"empty_string_key", "MapData/Map",
                    std::string(kMap) + "Map0,1,,,,,,\n,2,,,,,,\n", ":3:ID: empty key"},
        ProblemCase{"empty_int_key", "VelmorraDate/HuoBiData",
                    std::string(kHuoBi) + ",0,a,b,c,0,0\n", ":2:ID: empty key"},
        ProblemCase{"row_width", "VelmorraDate/HuoBiData", std::string(kHuoBi) + "1,0,a\n",
                    ":2:-: row has 3 cells, the header has 7"},
        ProblemCase{"row_line_counts_quoted_newlines", "VelmorraDate/HuoBiData",
                    std::string(kHuoBi) + "1,0,\"two\nlines\",b,c,0,0\n2,0,a,b,c,x,0\n",
                    ":4:Buy: expected an int, got \"x\""},
        ProblemCase{"stray_quote", "VelmorraDate/HuoBiData",
                    std::string(kHuoBi) + "1,0,a\"b,b,c,0,0\n",
                    ":2:Name: quote inside an unquoted cell"}),
    [](const testing::TestParamInfo<ProblemCase>& info) { return info.param.name; });

// Cases whose cells read well but do not fit the rest of the content, mostly ids with no row in
// the sheet they refer to. Several lists begin with a valid entry, so the index in the message,
// such as [1].id, shows that the later entry was the one found. The message names the id that was
// looked up, which can differ from the cell: ore 5 is reported as item 199905, and NeedZhiYeID 3
// as class 2.
class ReferenceProblems : public testing::TestWithParam<ProblemCase> {};

// In the quest cases LeiXing decides where an objective's id is looked up: monsters for 0,
// gatherables on the maps for 1, NPCs for 2 and 3. With kind 4 just the kind is reported, not the
// id as well. A 0 in NeedQID or NeedZhiYeID refers to nothing, which is why the other quest rows
// can use it without a second report.
TEST_P(ReferenceProblems, ReportedAtTheReferringCell) {
  ExpectOnlyProblem(GetParam());
}

// Fills the 19 columns of the monster sheet in header order with valid values and leaves only the
// id and HPMax, the seventh, to the caller. The lists need an entry for difficulty 0, so an empty
// one among the fixed cells would add a report of its own. Both "[]" and an empty cell for HPMax
// give the same message.
std::string MonsterRow(const std::string& id, const std::string& hpMax) {
  return Row({id, "0", "0", "0", "[1]", "[10]", hpMax, "[{\"min\":1,\"max\":3}]", "[20]",
              "[{\"min\":0,\"max\":0}]", "[0]", "[2]", "0", "[0]", "[0]", "[0]", "[0]", "[0]",
              "[0]"});
}

// Rows appended to a fixture sheet; the expected row counts from the first appended line.
INSTANTIATE_TEST_SUITE_P(
    References, ReferenceProblems,
    testing::Values(
        ProblemCase{
            "map_monster", "MapData/Map",
            Row({"Map9", "1", "[{\"id\":1,\"q\":3},{\"id\":99,\"q\":1}]", "", "", "", "", ""}),
            ":1:Guais: [1].id: no monster 99 in VelmorraDate/MonstersDate", true},
        ProblemCase{"map_elite", "MapData/Map",
                    Row({"Map9", "1", "", "[{\"id\":97,\"q\":1}]", "", "", "", ""}),
                    ":1:JingYings: [0].id: no monster 97 in VelmorraDate/MonstersDate", true},
        ProblemCase{"map_boss", "MapData/Map",
                    Row({"Map9", "1", "", "", "[{\"id\":98,\"q\":1}]", "", "", ""}),
                    ":1:Boss: [0].id: no monster 98 in VelmorraDate/MonstersDate", true},
        ProblemCase{"map_herb_item", "MapData/Map",
                    Row({"Map9", "1", "", "", "", "[{\"id\":4242,\"q\":1}]", "", ""}),
                    ":1:Cao: [0].id: no herb item 4242 in ItemsData/Items", true},
        ProblemCase{"map_ore_item", "MapData/Map",
                    Row({"Map9", "1", "", "", "", "", "[{\"id\":5,\"q\":1}]", ""}),
                    ":1:Kuang: [0].id: no ore item 199905 in ItemsData/Items", true},
        ProblemCase{"quest_prerequisite", "QuestData/Quest",
                    Row({"9", "0", "0", "1", "77", "", "", ""}),
                    ":1:NeedQID: no quest 77 in QuestData/Quest", true},
        ProblemCase{
            "quest_reward_item", "QuestData/Quest",
            Row({"9", "0", "0", "1", "0", "", "", "[{\"id\":999,\"c\":5},{\"id\":5555,\"c\":1}]"}),
            ":1:JiangLi: [1].id: no item 5555 in ItemsData/Items", true},
        ProblemCase{"quest_kill_target", "QuestData/Quest",
                    Row({"9", "0", "0", "1", "0", "", "[{\"id\":66,\"c\":5}]", ""}),
                    ":1:NeiRong: [0].id: no monster 66 in VelmorraDate/MonstersDate", true},
        ProblemCase{"quest_visit_target", "QuestData/Quest",
                    Row({"9", "2", "0", "1", "0", "", "[{\"id\":3,\"c\":1}]", ""}),
                    ":1:NeiRong: [0].id: no NPC 3 in NPCData/NPC", true},
        ProblemCase{"quest_escort_target", "QuestData/Quest",
                    Row({"9", "3", "0", "1", "0", "", "[{\"id\":5,\"c\":1}]", ""}),
                    ":1:NeiRong: [0].id: no NPC 5 in NPCData/NPC", true},
        ProblemCase{
            "quest_gather_target", "QuestData/Quest",
            Row({"9", "1", "0", "1", "0", "", "[{\"id\":3101,\"c\":2},{\"id\":77,\"c\":1}]", ""}),
            ":1:NeiRong: [1].id: no gatherable 77 on any map (Cao, Kuang or Yu of "
            "MapData/Map)",
            true},
        ProblemCase{"quest_class", "QuestData/Quest", Row({"9", "0", "3", "1", "0", "", "", ""}),
                    ":1:NeedZhiYeID: no class 2 in VelmorraDate/PlayerData (NeedZhiYeID is the "
                    "class plus one)",
                    true},
        ProblemCase{"quest_objective_kind", "QuestData/Quest",
                    Row({"9", "4", "0", "1", "0", "", "[{\"id\":1,\"c\":1}]", ""}),
                    ":1:LeiXing: no objective kind 4 (0 kill, 1 gather, 2 visit, 3 escort)", true},
        ProblemCase{"npc_quest", "NPCData/NPC", Row({"9", "0", "", "", "[1,9]"}),
                    ":1:RenWus: [1]: no quest 9 in QuestData/Quest", true},
        ProblemCase{"recipe_product", "NPCData/JiaGongData", Row({"9", "1", "7777", ""}),
                    ":1:ItemID: no item 7777 in ItemsData/Items", true},
        ProblemCase{"recipe_material", "NPCData/JiaGongData",
                    Row({"9", "1", "1002", "[{\"i\":200100,\"c\":3},{\"i\":8888,\"c\":1}]"}),
                    ":1:Needs: [1].i: no item 8888 in ItemsData/Items", true},
        ProblemCase{"monster_list_without_difficulty_0", "VelmorraDate/MonstersDate",
                    MonsterRow("9", "[]"), ":1:HPMax: needs at least one entry (difficulty 0)",
                    true},
        ProblemCase{"monster_list_left_empty", "VelmorraDate/MonstersDate", MonsterRow("9", ""),
                    ":1:HPMax: needs at least one entry (difficulty 0)", true},
        ProblemCase{"missing_level", "VelmorraDate/LevelUpNeedEXP",
                    "ID,NeedEXP\n" +
                        [] {
                          // Writes levels 1 to 29 without 17. This case replaces the sheet instead
                          // of appending to it, and as an absent row has no line of its own, the
                          // problem is reported at the header, row 1.
                          std::string rows;
                          for (int level = 1; level <= 29; ++level) {
                            if (level != 17) rows += std::to_string(level) + ",100\n";
                          }
                          return rows;
                        }(),
                    ":1:ID: no row for level 17 (levels 1 to 29 are needed)"}),
    [](const testing::TestParamInfo<ProblemCase>& info) { return info.param.name; });

// The fixture's quest 3 is for class 1 only, so it is reported along with the start.
TEST(ContentProblems, AMissingClassIsReportedForNewCharactersAndForItsQuests) {
  // Only classes 5 and 7 remain, so the sheet is not empty and its rows are valid, but class 1 is
  // gone. One missing row gives two reports in two sheets, which is why this case does not go
  // through ExpectOnlyProblem. The order of the two is left open, but a third would fail the
  // match.
  BrokenContent content("VelmorraDate/PlayerData",
                        std::string(kPlayer) +
                            "5,20,25,20,25,15,8,55,15,2,1.5,3,1.5\n"
                            "7,15,20,25,20,15,4,50,25,1.75,1.5,2.5,1.75\n");
  EXPECT_THAT(
      content.LoadProblems(),
      testing::UnorderedElementsAre(
          content.SheetPath("VelmorraDate/PlayerData").string() +
              ":1:ID: no row for class 1, the class of a new character",
          content.SheetPath("QuestData/Quest").string() +
              ":4:NeedZhiYeID: no class 1 in VelmorraDate/PlayerData (NeedZhiYeID is the class "
              "plus one)"));
}

TEST(ContentProblems, ListsTheGameIgnoresAreNotChecked) {
  // Monster 99 is reported in the map_monster case, where the first entry has q 3. Here the first
  // entry has q 0 and the whole list is passed over, including 99 with its q of 4. The same holds
  // for the herb list with q 0, and the id under Yu is accepted although its q is 1.
  BrokenContent map("MapData/Map",
                    Row({"Map9", "1", "[{\"id\":1,\"q\":0},{\"id\":99,\"q\":4}]", "", "",
                         "[{\"id\":4242,\"q\":0}]", "", "[{\"id\":4343,\"q\":1}]"}),
                    true);
  EXPECT_TRUE(map.LoadProblems().empty()) << testing::PrintToString(map.LoadProblems());
  // The list starts with 0, so quest 9 is not looked up; in the npc_quest case, [1,9] has it
  // reported.
  BrokenContent npc("NPCData/NPC", Row({"9", "0", "", "", "[0,9]"}), true);
  EXPECT_TRUE(npc.LoadProblems().empty()) << testing::PrintToString(npc.LoadProblems());
}

TEST(ContentProblems, EveryProblemOfEverySheetIsReportedTogether) {
  BrokenContent content("VelmorraDate/HuoBiData", std::string(kHuoBi) + "1,0,a,b,c,x,y\n");
  // The constructor changes one sheet only, so the other two are broken by hand in the same copy.
  // This has to happen before LoadProblems, which reads the files when it is called.
  testsupport::WriteFile(content.SheetPath("MapData/Map"), std::string(kMap) + ",1,,,,,,\n");
  fs::remove(content.SheetPath("NPCData/JiaGongData"));
  std::vector<std::string> lines = content.LoadProblems();
  auto has = [&](const std::string& sheet, const std::string& rest) {
    std::string want = content.SheetPath(sheet).string() + rest;
    return std::find(lines.begin(), lines.end(), want) != lines.end();
  };
  // Two of the four come from one row, so reading goes on after a bad cell as well as after a bad
  // sheet. Together with the four different lines looked up below, the count rules out follow-up
  // reports, for instance for references into the map sheet that lost its rows.
  EXPECT_EQ(lines.size(), 4u) << testing::PrintToString(lines);
  EXPECT_TRUE(has("VelmorraDate/HuoBiData", ":2:Buy: expected an int, got \"x\""));
  EXPECT_TRUE(has("VelmorraDate/HuoBiData", ":2:Price: expected an int, got \"y\""));
  EXPECT_TRUE(has("MapData/Map", ":2:ID: empty key"));
  EXPECT_TRUE(has("NPCData/JiaGongData", ":0:-: missing file"));
}

TEST(ContentProblems, AFailedLoadKeepsTheTablesLoadedBefore) {
  // The manager is a singleton, so it is reset here to begin without tables and again at the end,
  // so that the fixture's tables do not reach later tests.
  ExcelDataManager::ResetInstance();
  ExcelDataManager& excel = ExcelDataManager::Instance();
  // An empty text without append removes the sheet, so each load from this root fails with a
  // missing file.
  BrokenContent broken("VelmorraDate/HuoBiData", "");
  EXPECT_THROW(excel.Load(broken.Root()), ContentError);
  EXPECT_FALSE(excel.IsLoaded());
  // Without loaded tables a lookup gives null instead of throwing. The same id 999 is found after
  // the good load, so the last check shows that those tables outlived the second failure.
  EXPECT_EQ(excel.Get<tables::Items>(999), nullptr);

  excel.Load(testsupport::FixtureContent());
  // A try block is used here in place of EXPECT_THROW because the exception's lines and text are
  // examined too. ADD_FAILURE covers the path where nothing is thrown, which would otherwise skip
  // those checks unnoticed.
  try {
    excel.Load(broken.Root());
    ADD_FAILURE() << "a missing sheet must fail the load";
  } catch (const ContentError& e) {
    ASSERT_EQ(e.Lines().size(), 1u);
    EXPECT_NE(std::string(e.what()).find("missing file"), std::string::npos);
  }
  EXPECT_TRUE(excel.IsLoaded());
  EXPECT_NE(excel.Get<tables::Items>(999), nullptr);
  ExcelDataManager::ResetInstance();
}

}  // namespace
