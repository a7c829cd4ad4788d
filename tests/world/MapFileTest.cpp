/*
 * Checks map reading at three levels: the intact fixture map, damaged copies of it made by editing
 * its text, and whole content folders passed to CheckMaps. Faults come back as lines in a
 * ContentReport, so a test looks at the report as well as at the returned map, which may be null.
 * The MapFileTest cases that read a map rely on WorldTest having filled the ExcelDataManager
 * singleton first, while the plain TEST cases load their own tables.
 */
#include <gtest/gtest.h>

#include <string>

#include "WorldFixture.h"
#include "data/ContentError.h"
#include "data/ExcelDataManager.h"
#include "support/TestSupport.h"
#include "engine/tiled/TiledMap.h"
#include "world/MapFile.h"

namespace {

std::filesystem::path FixtureMap() {
  return testsupport::FixtureContent() / "maps" / "Map0.tmj";
}

class MapFileTest : public WorldTest {};

TEST_F(MapFileTest, ReadsTheFixtureMapInWorldUnits) {
  ContentReport report;
  auto map = ReadMapFile(FixtureMap(), "Map0", &ExcelDataManager::Instance().Loader(), report);
  ASSERT_TRUE(map);
  EXPECT_TRUE(report.Empty()) << report.Lines().front();
  EXPECT_EQ(map->ChangJingID, "Map0");
  EXPECT_EQ(map->width, 16);
  EXPECT_EQ(map->Size(), engine::Vec2(512, 320));
  // The wall at column 8 runs up from the bottom row; the top rows leave a gap.
  EXPECT_TRUE(map->IsBlocked(8, 1));
  EXPECT_TRUE(map->IsBlocked(8, 6));
  // Rows count upwards from the bottom, so row 7 begins at 7 * 32 = 224 units, where the wall
  // ends.
  EXPECT_FALSE(map->IsBlocked(8, 7));
  EXPECT_TRUE(map->IsBlocked(0, 5));
  // Character spawn 0 is the tile at column 2, row 2 from the top: its centre in world units.
  ASSERT_TRUE(map->PlayerSpawn(0));
  // The file measures y downwards and the world upwards: 80 units from the left and 80 from the
  // top become (80, 240).
  EXPECT_EQ(*map->PlayerSpawn(0), engine::Vec2(2 * 32 + 16, 320 - (2 * 32 + 16)));
  int monsters = 0;
  for (const auto& m : map->markers) monsters += m.leiXing == ShuaXinDianLeiXing::GuaiWu;
  EXPECT_EQ(monsters, 5);
  ASSERT_EQ(map->npcs.size(), 2u);
  EXPECT_EQ(map->npcs[0].id, 2);
  ASSERT_EQ(map->teleports.size(), 1u);
  EXPECT_EQ(map->teleports[0].jinRuMapName, "Map1");
  EXPECT_EQ(map->foliage.size(), 1u);
}

TEST_F(MapFileTest, BrokenMapsNameTheFileAndWhatIsWrong) {
  const std::string good = testsupport::ReadFile(FixtureMap());
  // Edits a new copy of the good text on each call, so the cases do not build on one another. The
  // comma after the inserted object keeps the JSON valid only because the list it goes into
  // already holds an entry.
  const auto withObject = [&](const std::string& object) {
    std::string text = good;
    const size_t at = text.find("\"objects\": [") + std::string("\"objects\": [").size();
    return text.insert(at, object + ",");
  };
  struct Case {
    std::string text;
    std::string id;
    std::string says;
  } cases[] = {
      {good.substr(0, good.size() / 2), "Map0", ":0:map: line "},
      {withObject(
           R"({"id":90,"type":"ChuaXinDian","x":9999,"y":10,"point":true,"properties":[{"name":"leiXing","type":"string","value":"GuaiWu"}]})"),
       "Map0", ":object 90:position: (9999, 10) is outside the map"},
      {withObject(
           R"({"id":91,"type":"ChuaXinDian","x":16,"y":16,"point":true,"properties":[{"name":"leiXing","type":"string","value":"GuaiWu"}]})"),
       "Map0", ":object 91:position: stands on an obstacle tile"},
      {withObject(
           R"({"id":92,"type":"ChuaXinDian","x":80,"y":80,"point":true,"properties":[{"name":"leiXing","type":"string","value":"Gwai"}]})"),
       "Map0", ":object 92:leiXing: \"Gwai\" is not a spawn kind"},
      {withObject(
           R"({"id":93,"type":"NPC","x":80,"y":80,"point":true,"properties":[{"name":"id","type":"int","value":77}]})"),
       "Map0", ":object 93:id: NPC 77 is not in the NPC table"},
      {withObject(
           R"({"id":94,"type":"ChuanSongDian","x":80,"y":80,"point":true,"properties":[{"name":"jinRuMapName","type":"string","value":"Map9"},{"name":"jinRuWeiZhiID","type":"int","value":0}]})"),
       "Map0", ":object 94:jinRuMapName: \"Map9\" is not in the map table"},
      {withObject(R"({"id":95,"type":"Chest","x":80,"y":80,"point":true})"), "Map0",
       ":object 95:class: \"Chest\" is not a map object"},
      {withObject(
           R"({"id":96,"type":"ChuaXinDian","x":80,"y":80,"point":true,"properties":[{"name":"leiXing","type":"int","value":3}]})"),
       "Map0", ":object 96:leiXing: is not text"},
      {good, "Map1", ":0:ChangJingID: \"Map0\" does not match the file's map Map1"},
      // A fault the map reader meets inside an object names the object, not the map.
      {withObject(
           R"({"id":9,"type":"ChuaXinDian","x":80,"y":80,"point":true,"properties":[{"name":"ID","type":"int","value":"nine"}]})"),
       "Map0", ":object 9:ID: is not a whole number"},
      {withObject(R"({"id":97,"type":"ZhiBei","x":"80","y":80})"), "Map0",
       ":object 97:x: is not a number"},
      {[&] {
         std::string text = good;
         const size_t at = text.find("6,1,1,1");
         // The match starts at column 0, so skipping "6," lands on the single digit of column 1.
         return text.replace(at + 2, 1, "999");  // row 1, column 1 of the ground
       }(),
       "Map0", ":0:Ground: tile 999 at column 1, row 1 is in no tileset of the map"},
  };
  testsupport::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    const auto file = dir.Path() / (c.id + ".tmj");
    testsupport::WriteFile(file, c.text);
    ContentReport report;
    auto map = ReadMapFile(file, c.id, &ExcelDataManager::Instance().Loader(), report);
    // Ends the whole test when nothing was reported, since front() below needs at least one line.
    ASSERT_FALSE(report.Empty());
    EXPECT_EQ(report.Lines().size(), 1u) << report.Lines().back();
    // With position 0, rfind can match only at the start, so this is a starts-with test. The
    // truncated case needs that, as the line number of its break depends on the fixture.
    EXPECT_EQ(report.Lines().front().rfind(file.string() + c.says, 0), 0u)
        << report.Lines().front();
    // A null map is accepted here. When a map does come back it must have nine markers, neither
    // fewer because of the fault nor more because a bad spawn object was let in.
    if (map) {
      EXPECT_EQ(map->markers.size(), 9u);  // the sound objects stay
    }
  }
}

TEST_F(MapFileTest, OnlyPlainNamesReachAFilePath) {
  // The name becomes part of a path, so "../Map0" would otherwise climb out of the maps folder,
  // and "C:Map" names a drive on Windows.
  for (const char* bad : {"", "../Map0", "Map0/x", "Map 0", "Map0.tmj", "..", "C:Map"}) {
    EXPECT_FALSE(IsMapFileName(bad)) << bad;
  }
  EXPECT_TRUE(IsMapFileName("Map0"));
  EXPECT_TRUE(IsMapFileName("Field_2-b"));
}

// The map table and the map files are outside input: a bad row is named by its line, and a map
// file far larger than any map is refused before it is read.
TEST(MapChecksTest, AMapRowIsNamedByItsLineAndAHugeMapFileIsRefusedUnread) {
  testsupport::TempDir content;
  std::filesystem::copy(testsupport::FixtureContent(), content.Path(),
                        std::filesystem::copy_options::recursive);
  const std::filesystem::path table = content.Path() / "tables" / "MapData" / "Map.csv";
  testsupport::WriteFile(table, testsupport::ReadFile(table) + "../Map0,1,[],[],[],[],[],[]\n");
  const std::filesystem::path map1 = content.Path() / "maps" / "Map1.tmj";
  const std::string text = testsupport::ReadFile(map1);
  // Spaces after the closing brace are still valid JSON, so size is the only thing wrong with this
  // file, and the padding alone already fills the limit.
  testsupport::WriteFile(map1, text + std::string(engine::TiledMap::kMaxFileBytes, ' '));

  ContentReport tableReport;
  tables::ContentSource source;
  source.folder = content.Path();
  tables::TableLoader tables = tables::TableLoader::ReadAndCheck(source, tableReport);
  // The table loader accepts the "../Map0" row, so the complaint about it further down comes from
  // CheckMaps.
  ASSERT_TRUE(tableReport.Empty()) << tableReport.Lines().front();
  ContentReport report;
  CheckMaps(content.Path(), tables, report);

  ASSERT_EQ(report.Lines().size(), 2u) << testing::PrintToString(report.Lines());
  // The size is rounded down to whole KB: a map of 3000 bytes plus the 8388608 of padding would be
  // reported as 8194 KB.
  EXPECT_EQ(report.Lines()[0], map1.string() + ":0:map: is " +
                                   std::to_string((text.size() + (8u << 20)) / 1024) +
                                   " KB; a map file may be at most 8192 KB");
  EXPECT_EQ(report.Lines()[1], table.string() + ":5:ID: \"../Map0\" cannot name a map file");
}

TEST(RealMapsTest, EveryMapOfTheTableIsSound) {
  ContentReport tableReport;
  tables::ContentSource source;
  source.folder = testsupport::RealContent();
  tables::TableLoader tables = tables::TableLoader::ReadAndCheck(source, tableReport);
  ContentReport report;
  CheckMaps(testsupport::RealContent(), tables, report);
  // Each fault becomes a failure of its own, so one run lists them all.
  for (const std::string& line : report.Lines()) ADD_FAILURE() << line;
  // The town has the NPCs the panels look for: the blacksmith (2) and the jeweller (4).
  ContentReport r;
  auto town = ReadMapFile(MapFilePath(testsupport::RealContent(), "Map0"), "Map0", &tables, r);
  ASSERT_TRUE(town);
  bool smith = false, jeweller = false;
  for (const auto& n : town->npcs) {
    smith |= n.id == 2;
    jeweller |= n.id == 4;
  }
  EXPECT_TRUE(smith && jeweller);
}

}  // namespace
