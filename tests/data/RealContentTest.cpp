// The game's own content under content/ must load and pass every check; and a few facts
// the game's code relies on by number must hold there.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "data/CheckContent.h"
#include "data/ExcelDataManager.h"
#include "support/TestSupport.h"

namespace {

using namespace tables;

TEST(RealContent, LoadsWithoutProblems) {
  try {
    TableLoader::Load({testsupport::RealContent(), {}, true});
  } catch (const ContentError& e) {
    FAIL() << e.what();
  }
}

TEST(RealContent, HoldsWhatTheGameAddressesByNumber) {
  TableLoader tables = TableLoader::Load({testsupport::RealContent(), {}, true});
  // The inventory panel opens the shop for NPC 2 and crafting for NPC 4.
  ASSERT_NE(tables.Get<NPC>(2), nullptr);
  EXPECT_EQ(tables.Get<NPC>(2)->LeiXing(), 1);
  ASSERT_NE(tables.Get<NPC>(4), nullptr);
  EXPECT_EQ(tables.Get<NPC>(4)->LeiXing(), 2);
  // Item rules name classes 5 and 7.
  for (int zhiYe : {1, 5, 7}) EXPECT_NE(tables.Get<PlayerData>(zhiYe), nullptr) << zhiYe;
  // The town is safe; the two fields spawn monsters, herbs, ore and fishing spots.
  const Map* town = tables.Get<Map>("Map0");
  ASSERT_NE(town, nullptr);
  EXPECT_TRUE(town->Guais().empty());
  for (const char* field : {"Map1", "Map2"}) {
    const Map* map = tables.Get<Map>(field);
    ASSERT_NE(map, nullptr) << field;
    ASSERT_FALSE(map->Guais().empty() || map->Cao().empty() || map->Kuang().empty() ||
                 map->Yu().empty())
        << field;
    EXPECT_GE(map->Guais().front().q, 1) << field;
    EXPECT_GE(map->Cao().front().q, 1) << field;
    EXPECT_GE(map->Kuang().front().q, 1) << field;
    EXPECT_GE(map->Yu().front().q, 1) << field;
  }
  // Texts the code shows by fixed key: the teleport refusal and the level-up toast.
  for (const char* key : {"TS_NeedLevel", "TS_NeedRenWu", "TS_LevelUP"}) {
    const TextData* text = tables.Get<TextData>(std::string(key));
    ASSERT_NE(text, nullptr) << key;
    for (const std::string& t : {text->Chinese(), text->ChineseTraditional(), text->English(),
                                 text->Japanese(), text->Korean()}) {
      EXPECT_FALSE(t.empty()) << key;
    }
  }
}

TEST(CheckContentCommand, ListsEverySheetAndReturnsZeroWhenSound) {
  std::ostringstream out, err;
  EXPECT_EQ(CheckContent(testsupport::FixtureContent(), out, err), 0);
  EXPECT_EQ(err.str(), "");
  std::string text = out.str();
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 14);
  EXPECT_NE(text.find("VelmorraDate/LevelUpNeedEXP: 29 rows\n"), std::string::npos);
  EXPECT_NE(text.find("MapData/Map: 3 rows\n"), std::string::npos);
}

TEST(CheckContentCommand, PrintsEveryProblemAndReturnsOne) {
  testsupport::TempDir dir;
  std::filesystem::copy(testsupport::FixtureContent(), dir.Path(),
                        std::filesystem::copy_options::recursive);
  std::filesystem::path quests = dir.Path() / "tables" / "QuestData" / "Quest.csv";
  testsupport::WriteFile(quests, testsupport::ReadFile(quests) + "9,0,0,1,55,,,\n");
  std::ostringstream out, err;
  EXPECT_EQ(CheckContent(dir.Path(), out, err), 1);
  EXPECT_EQ(err.str(), quests.string() + ":5:NeedQID: no quest 55 in QuestData/Quest\n" +
                           "1 content problem(s)\n");
  EXPECT_NE(out.str().find("QuestData/Quest: 4 rows\n"), std::string::npos);
}

}  // namespace
