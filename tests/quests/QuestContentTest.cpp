// The game's own quest content: every quest can be shown in every language.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ExcelDataManager.h"
#include "data/rows/Quest.h"
#include "data/rows/TextData.h"
#include "support/TestSupport.h"

namespace {

// Runs on the real content, not the fixture sheets. The emptiness check comes first because a loop
// over no quests would pass without testing anything.
TEST(QuestContent, EveryQuestHasItsTextsInAllFiveLanguages) {
  ExcelDataManager::ResetInstance();
  ExcelDataManager& excel = ExcelDataManager::Instance();
  excel.Load(testsupport::RealContent());
  ASSERT_FALSE(excel.GetList<tables::Quest>().empty());
  for (const tables::Quest& quest : excel.GetList<tables::Quest>()) {
    const std::string id = std::to_string(quest.ID());
    // Three keys follow the quest's own ID, the fourth its LeiXing, so quests of one type share a
    // text: ID 12 of type 0 needs Quest_Name_12 and RenWuLeiXing_0.
    for (const std::string& key : {"Quest_Name_" + id, "Quest_MiaoShu_" + id, "Quest_MuBiao_" + id,
                                   "RenWuLeiXing_" + std::to_string(quest.LeiXing())}) {
      const tables::QuestTextData* text = excel.Get<tables::QuestTextData>(key);
      // ASSERT, because the next lines dereference the pointer; the per-language checks use EXPECT
      // so that one run reports each gap.
      ASSERT_NE(text, nullptr) << key;
      const std::vector<std::string> languages = {text->Chinese(), text->ChineseTraditional(),
                                                  text->English(), text->Japanese(),
                                                  text->Korean()};
      for (size_t i = 0; i < languages.size(); ++i) {
        EXPECT_FALSE(languages[i].empty()) << key << " in language " << i;
      }
    }
  }
  ExcelDataManager::ResetInstance();
}

}  // namespace
