/*
 * Checks that loaded item, affix and text tables fit together, and that the checks name the exact
 * file, line and column of a fault. The first tests load tiny tables with known gaps and look for
 * the expected report lines. The last one loads the real content, requires an empty report, and
 * then builds every item at a range of qualities. Content has to be loaded before the checks or
 * the managers' Init run, since they all read from ExcelDataManager.
 */
#include <gtest/gtest.h>

#include <set>

#include "ItemTestTables.h"
#include "data/ContentError.h"
#include "data/ExcelDataManager.h"
#include "items/AffixesManager.h"
#include "items/ItemClass.h"
#include "items/ItemContentChecks.h"
#include "items/ItemManager.h"
#include "support/TestSupport.h"

namespace {

using itemtest::AffixSpec;
using itemtest::ItemSpec;
using itemtest::PropSpec;

// Checks whatever content is loaded at the moment of the call, so each test must load its tables
// first.
std::vector<std::string> ItemChecks() {
  ContentReport report;
  CheckItemContent(ExcelDataManager::Instance().Loader(), report);
  return report.TakeLines();
}

// Matches part of a line, so an expected text may leave off the end of a message.
bool Contains(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines) {
    if (l.find(text) != std::string::npos) return true;
  }
  return false;
}

class ContentTest : public ::testing::Test {
 protected:
  void TearDown() override { itemtest::Reset(); }
};

TEST_F(ContentTest, ReportsEveryTextKeyARowNeedsOncePerMissingLanguage) {
  // Both potions use effect 1 with different amounts, so they need the same text key, and the
  // report must mention it once, at the first row.
  ItemSpec potion{.id = 7, .leiXing = 1000, .effect = "[{\"id\":1,\"c\":5}]"};
  ItemSpec egg{.id = 8, .leiXing = 111};
  ItemSpec potion2{.id = 9, .leiXing = 1000, .effect = "[{\"id\":1,\"c\":9}]"};
  AffixSpec prefix{.id = 3, .zhuiID = 0, .props = {PropSpec{"AddStr", 1, 2}}, .categories = {9}};
  AffixSpec suffix{.id = 4, .zhuiID = 1, .props = {PropSpec{"AddDex", 1, 2}}, .categories = {9}};
  tables::ContentSource source;
  source.checkReferences = false;
  source.texts["ItemsData/Items"] = itemtest::ItemsCsv({potion, egg, potion2});
  source.texts["Affixes/AllAffixes"] = itemtest::AffixesCsv({prefix, suffix});
  // After the key come simplified Chinese, traditional Chinese, English, Japanese and Korean. Row
  // 7 leaves English blank and row 8 Korean, while the suffix row is complete and must not be
  // reported.
  source.texts["LanguageData/TextData"] = itemtest::TextCsv(
      {"ItemName_7,药,藥,,薬,물약", "ItemName_8,蛋,蛋,Egg,卵,", "SuffixesName_4,a,b,c,d,e"});
  ExcelDataManager::Instance().Load(source);

  const std::vector<std::string> lines = ItemChecks();
  for (const char* expected :
       {"ItemsData/Items.csv:2:ID: text \"ItemName_7\" has no English text",
        "ItemsData/Items.csv:2:Effect: text \"ItemXGName_1\" is missing from the general text "
        "table",
        "ItemsData/Items.csv:3:ID: text \"ItemName_8\" has no Korean text",
        "ItemsData/Items.csv:3:ID: text \"ItemName_8_1\" is missing from the general text table",
        "Affixes/AllAffixes.csv:2:ID: text \"PrefixesName_3\" is missing from the general text "
        "table",
        "LanguageData/TextData.csv:1:ID: text \"AffLeiXingName_119\" is missing",
        "LanguageData/TextData.csv:1:ID: text \"Item_SX_Kong\" is missing"}) {
    EXPECT_TRUE(Contains(lines, expected)) << expected;
  }
  // These IDs are required whatever the table holds, and this small table has none of them.
  for (const char* item : {"no item 999 (gold", "no item 998 (experience", "no item 200100 ("}) {
    EXPECT_TRUE(Contains(lines, std::string("ItemsData/Items.csv:1:ID: ") + item)) << item;
  }
  EXPECT_FALSE(Contains(lines, "SuffixesName_4"));
  int effectLines = 0;  // needed by two rows, said once
  // Each comparison adds 1 or 0, which counts the matching lines.
  for (const std::string& l : lines) effectLines += l.find("ItemXGName_1") != std::string::npos;
  EXPECT_EQ(effectLines, 1);
  EXPECT_FALSE(Contains(lines, "ItemLeiXing_"));  // no speed line, no category name
}

TEST_F(ContentTest, AffixKindNamesAreCheckedWhereTheyStand) {
  AffixSpec bad{.id = 3, .zhuiID = 0, .props = {PropSpec{"AddStrenght", 1, 2}}, .categories = {9}};
  tables::ContentSource source;
  source.checkReferences = false;
  source.texts["Affixes/AllAffixes"] = itemtest::AffixesCsv({bad});
  ExcelDataManager::Instance().Load(source);
  EXPECT_TRUE(Contains(ItemChecks(),
                       "Affixes/AllAffixes.csv:2:AddConust: unknown property kind "
                       "\"AddStrenght\""));
  // The fault that the report merely lists must also stop Init, with the same text and place.
  try {
    AffixesManager::Instance().Init();
    // FAIL also leaves the test function, so a silent Init cannot pass.
    FAIL() << "a broken affix table must stop the start";
  } catch (const ContentError& e) {
    ASSERT_EQ(e.Lines().size(), 1u);
    EXPECT_EQ(e.Lines()[0],
              "Affixes/AllAffixes.csv:2:AddConust: unknown property kind "
              "\"AddStrenght\"");
  }
}

TEST_F(ContentTest, RealContentHasEveryTextAndRollsEveryItem) {
  ExcelDataManager::Instance().Load(testsupport::RealContent());
  // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
  // every faulty line.
  EXPECT_EQ(ItemChecks(), std::vector<std::string>{});
  ItemManager::Instance().Init();
  AffixesManager::Instance().Init();

  const AffixesManager& affixes = AffixesManager::Instance();
  EXPECT_GE(affixes.PreList().size(), 40u);
  EXPECT_GE(affixes.SuffList().size(), 40u);
  // GetAffixeData_JiBen picks from these fixed IDs, so the real table must contain all six.
  for (int32_t id : {20000, 20001, 20100, 20101, 20102, 20103}) {
    EXPECT_NE(ExcelDataManager::Instance().Get<tables::AllAffixes>(id), nullptr) << id;
  }
  // Every equipment category can roll a rare item with both kinds of affix.
  std::vector<int32_t> categories;
  for (int32_t c = 0; c <= 17; ++c) categories.push_back(c);
  for (int32_t c = 100; c <= 110; ++c) categories.push_back(c);
  for (int32_t c : categories) {
    // A rare item can ask for up to three prefixes and three suffixes, so a smaller pool could
    // never fill the largest roll.
    EXPECT_GE(affixes.PrefixPool(c, true)->size(), 3u) << c;
    EXPECT_GE(affixes.SuffixPool(c, true)->size(), 3u) << c;
  }
  for (const char* code : {"WQ", "FJ"})
    EXPECT_FALSE(ItemManager::Instance().GetIDs(1, code)->empty());

  for (const tables::Items& row : ExcelDataManager::Instance().GetList<tables::Items>()) {
    for (int32_t quality = 0; quality <= 8; ++quality) {
      ItemClass world(row.ID(), quality, 1);
      ItemClass shop(row.ID(), quality, 0, 1);
      EXPECT_FALSE(world.ItemName().empty()) << row.ID();
      // An item built this way may start below its maximum, while the four-argument form must
      // start exactly at it.
      EXPECT_LE(world.NaiJiu(), world.NaiJiuMax()) << row.ID();
      EXPECT_EQ(shop.NaiJiu(), shop.NaiJiuMax()) << row.ID();
    }
  }
}

}  // namespace
