/*
 * Checks how table rows are loaded, found by key, listed and converted to typed values. Most
 * lookups go through the ExcelDataManager singleton filled from the fixture content, which
 * FixtureTables loads before a test and resets after it. The later tests skip the singleton: they
 * put CSV text into a ContentSource and hand it to TableLoader::Load, which lets them control
 * single cells and columns. Rows come back as pointers, null when the key is absent, so tests
 * assert on the pointer before reading fields.
 */
#include <gtest/gtest.h>

#include "data/ExcelDataManager.h"
#include "support/TestSupport.h"

namespace {

using namespace tables;

class FixtureTables : public testing::Test {
 protected:
  void SetUp() override {
    ExcelDataManager::ResetInstance();
    ExcelDataManager::Instance().Load(testsupport::FixtureContent());
  }
  void TearDown() override { ExcelDataManager::ResetInstance(); }
  // Const access, so the tests can read the tables but not load or change them through it.
  const ExcelDataManager& Excel() { return ExcelDataManager::Instance(); }
};

TEST(TablesBeforeLoad, EveryLookupFindsNothing) {
  // An earlier test may have left tables in the singleton; the reset makes sure the lookups below
  // meet an unloaded manager.
  ExcelDataManager::ResetInstance();
  const ExcelDataManager& excel = ExcelDataManager::Instance();
  EXPECT_FALSE(excel.IsLoaded());
  EXPECT_EQ(excel.Get<Items>(999), nullptr);
  EXPECT_EQ(excel.Get<Map>("Map0"), nullptr);
  EXPECT_TRUE(excel.GetList<AllAffixes>().empty());
  EXPECT_EQ(excel.GetSheet<Quest>().GetDataCount(), 0);
}

TEST_F(FixtureTables, LookupByKeyFindsTheRowOrNothing) {
  ASSERT_NE(Excel().Get<Items>(1001), nullptr);
  EXPECT_EQ(Excel().Get<Items>(1001)->LeiXing(), 9);
  EXPECT_EQ(Excel().Get<Items>(424242), nullptr);
  // Zero is an ordinary absent key here and does not match a default or blank row.
  EXPECT_EQ(Excel().Get<Items>(0), nullptr);

  ASSERT_NE(Excel().Get<Map>("Map1"), nullptr);
  EXPECT_EQ(Excel().Get<Map>("Map1")->ID(), "Map1");
  EXPECT_EQ(Excel().Get<Map>("map1"), nullptr);  // keys are exact
  EXPECT_EQ(Excel().Get<Map>(""), nullptr);

  ASSERT_NE(Excel().Get<TextData>("Level"), nullptr);
  EXPECT_EQ(Excel().Get<TextData>("Level")->English(), "Level");
  ASSERT_NE(Excel().Get<NPCTextData>("NPCName_2"), nullptr);
  EXPECT_EQ(Excel().Get<QuestTextData>("NPCName_2"), nullptr);  // each text sheet on its own
}

TEST_F(FixtureTables, DropLevelsAreKeyedByQLevel) {
  const DiaoLuoQLevel* row = Excel().Get<DiaoLuoQLevel>(3);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->QLevel(), 3);
  EXPECT_EQ(row->IDs(), std::vector<int32_t>({1002}));
  // Level 2 has no row and gives null; the lookup does not fall back to a neighbouring level such
  // as 3.
  EXPECT_EQ(Excel().Get<DiaoLuoQLevel>(2), nullptr);
}

TEST_F(FixtureTables, ListsKeepSheetOrder) {
  std::vector<int32_t> ids;
  for (const Items& row : Excel().GetList<Items>()) ids.push_back(row.ID());
  // The IDs are not in ascending order (999 comes before 998), so a list sorted by key would fail
  // here.
  EXPECT_EQ(ids, std::vector<int32_t>({999, 998, 1001, 1002, 1003, 2001, 2002, 2003, 3001, 3002,
                                       3101, 199901, 200100}));
  std::vector<std::string> maps;
  for (const Map& row : Excel().GetList<Map>()) maps.push_back(row.ID());
  EXPECT_EQ(maps, std::vector<std::string>({"Map0", "Map1", "Map2"}));
  const NPCData_NPC_Sheet& npcs = Excel().GetSheet<NPC>();
  ASSERT_EQ(npcs.GetDataCount(), 3);
  // GetData takes a position, not a key: position 2 holds the NPC with ID 4.
  EXPECT_EQ(npcs.GetData(2).ID(), 4);
  // With three rows the valid positions are 0 to 2, so 3 is the first one past the end and throws
  // instead of giving null.
  EXPECT_THROW(npcs.GetData(3), std::out_of_range);
}

TEST_F(FixtureTables, EveryColumnKindReads) {
  const MonstersDate* elite = Excel().Get<MonstersDate>(3);
  ASSERT_NE(elite, nullptr);
  EXPECT_EQ(elite->Level(), std::vector<int32_t>({5, 15}));
  EXPECT_EQ(elite->EXP(), std::vector<int64_t>({60, 240}));
  // The size is asserted first because the next lines index element 1.
  ASSERT_EQ(elite->HPMax().size(), 2u);
  EXPECT_EQ(elite->HPMax()[1].min, 160);
  EXPECT_EQ(elite->HPMax()[1].max, 220);
  EXPECT_EQ(elite->Block(), 10);

  const Items* bow = Excel().Get<Items>(1002);
  ASSERT_NE(bow, nullptr);
  EXPECT_FLOAT_EQ(bow->Speed(), 1.2f);
  EXPECT_EQ(bow->Damage_R_Max(), 6);
  const Items* shield = Excel().Get<Items>(2002);
  ASSERT_NE(shield, nullptr);
  EXPECT_EQ(shield->Defense().min, 5);
  EXPECT_EQ(shield->Defense().max, 8);
  ASSERT_EQ(Excel().Get<Items>(3001)->Effect().size(), 1u);
  EXPECT_EQ(Excel().Get<Items>(3001)->Effect()[0].c, 30);
  // Negative numbers must survive the conversion to float as well.
  EXPECT_FLOAT_EQ(Excel().Get<Items>(999)->Speed(), -100.0f);

  const AllAffixes* affix = Excel().Get<AllAffixes>(2);
  ASSERT_NE(affix, nullptr);
  ASSERT_EQ(affix->AddConust().size(), 1u);
  EXPECT_EQ(affix->AddConust()[0].LeiXing, "AddStr");
  EXPECT_FLOAT_EQ(affix->AddConust()[0].max, 5.0f);

  const Map* field = Excel().Get<Map>("Map2");
  ASSERT_NE(field, nullptr);
  ASSERT_EQ(field->Guais().size(), 2u);
  EXPECT_EQ(field->Guais()[0].q, 0);
  EXPECT_EQ(field->Guais()[1].id, 2);

  const NPC* giver = Excel().Get<NPC>(1);
  ASSERT_NE(giver, nullptr);
  EXPECT_EQ(giver->DuiBai().s, 1);
  EXPECT_EQ(giver->RenWus(), std::vector<int32_t>({1, 2, 3}));
  // An empty list cell reads as an empty vector, not as a vector holding a zero.
  EXPECT_TRUE(Excel().Get<NPC>(4)->RenWus().empty());
  EXPECT_EQ(Excel().Get<TextData>("Level")->Chinese(), "等级");
}

TEST_F(FixtureTables, SheetCountsNameEverySheet) {
  std::vector<SheetCount> counts = Excel().SheetCounts();
  ASSERT_EQ(counts.size(), 14u);
  EXPECT_EQ(counts.front().name, "VelmorraDate/HuoBiData");
  // Together with the size, the first and last names pin the order in which the sheets are
  // reported.
  EXPECT_EQ(counts.back().name, "Affixes/AllAffixes");
  for (const SheetCount& count : counts) {
    if (count.name == "VelmorraDate/LevelUpNeedEXP") {
      EXPECT_EQ(count.rows, 29);
    }
    if (count.name == "MapData/Map") {
      EXPECT_EQ(count.rows, 3);
    }
  }
}

// AddData accepts a row of any table type. A row that does not match the sheet's own type still
// takes up a position, filled with default values, so the count grows to 2 and the positions of
// later rows stay in step with the calls.
TEST(SheetAddData, ARowOfAnotherTypeBecomesAnEmptyEntry) {
  ContentSource source;
  // The source holds one sheet, so the IDs in its list cells have no other sheet to be looked up
  // in. Reference checks are off to let it load alone.
  source.checkReferences = false;
  // Sheets are keyed by the same folder/sheet names that SheetCounts reports, and the text starts
  // with a header line.
  source.texts["NPCData/NPC"] = "ID,LeiXing,DuiBai,TalkeIDs,RenWus\n7,1,,[3],[5]\n";
  TableLoader loader = TableLoader::Load(source);
  NPCData_NPC_Sheet sheet;
  sheet.AddData(*loader.Get<NPC>(7));
  sheet.AddData(Quest{});
  ASSERT_EQ(sheet.GetDataCount(), 2);
  EXPECT_EQ(sheet.GetData(0).ID(), 7);
  EXPECT_EQ(sheet.GetData(0).RenWus(), std::vector<int32_t>({5}));
  EXPECT_EQ(sheet.GetData(1).ID(), 0);
  EXPECT_TRUE(sheet.GetData(1).TalkeIDs().empty());
}

// The row gives an ID and leaves the other cells blank. Numbers then read as 0, lists as empty and
// ranges as zero bounds, and the load itself does not fail.
TEST(TableTexts, EmptyCellsTakeTheColumnDefault) {
  ContentSource source;
  source.checkReferences = false;
  source.texts["ItemsData/Items"] =
      "ID,LeiXing,ZhuanShuID,ILevel,Qlevel,CounstMax,NLevel,NStr,NDex,Effect,IsShuang,Damage_Min,"
      "Damage_Max,Damage_R_Min,Damage_R_Max,FanWei,Speed,Weight,GeZi,Defense,Block,Damage_D,"
      "Damage_T,NaiJiu,KongMax,FuHuaTimeMax,Buy,Price\n"
      "5,,,,,,,,,,,,,,,,,,,,,,,,,,,\n";
  TableLoader loader = TableLoader::Load(source);
  const Items* row = loader.Get<Items>(5);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->LeiXing(), 0);
  EXPECT_EQ(row->Damage_Max(), 0);
  EXPECT_EQ(row->Speed(), 0.0f);
  EXPECT_TRUE(row->Effect().empty());
  EXPECT_EQ(row->Defense().max, 0);
}

// An added column with a default: sheets written before it keep loading, and a sheet that
// has it reads it; any other missing column is still a fault.
TEST(TableTexts, AnOptionalColumnMayBeLeftOut) {
  // Every column except Look, which the loop adds for one of its two passes.
  const std::string header =
      "ID,LeiXing,IsZhuDong,JiBie,Level,EXP,HPMax,MeleeAttack,AttackRating_M,RangedAttack,"
      "AttackRating_R,Defense,Block,DamageRes,MagicRes,FireRes,ColdRes,LightningRes,PoisonRes";
  // The values follow the header's order, 19 for 19 columns. Bracketed cells are lists; [] is an
  // empty one.
  const std::string cells = "3,0,0,0,[1],[1],[],[],[0],[],[0],[0],0,[0],[0],[0],[0],[0],[0]";
  for (const bool withLook : {false, true}) {
    ContentSource source;
    source.checkReferences = false;
    // Header and row are extended together, because a column name without its cell, or the
    // reverse, would shift the two apart.
    source.texts["VelmorraDate/MonstersDate"] =
        withLook ? header + ",Look\n" + cells + ",bat frost\n" : header + "\n" + cells + "\n";
    TableLoader loader = TableLoader::Load(source);
    const MonstersDate* row = loader.Get<MonstersDate>(3);
    ASSERT_NE(row, nullptr) << withLook;
    // Without the column the field reads as an empty string.
    EXPECT_EQ(row->Look(), withLook ? "bat frost" : "");
  }
  ContentSource source;
  source.checkReferences = false;
  // Here Look is present but columns such as Level and EXP are absent, so loading throws: the
  // tolerance belongs to the optional column and not to the sheet.
  source.texts["VelmorraDate/MonstersDate"] = "ID,Look\n3,bat\n";
  EXPECT_THROW(TableLoader::Load(source), ContentError);
}

}  // namespace
