// A live language switch on a busy screen of the real town: the NPC panel on a quest's page,
// the quest tracker, the bag with a rolled item and its page. After each switch no text on
// screen may still be one of the language before.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "creatures/NPC.h"
#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "data/rows/TextData.h"
#include "dialogue/JiaoHuUI.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hud/BeiBaoUI.h"
#include "hud/XiangQingUI.h"
#include "items/ItemClass.h"
#include "items/ItemEnums.h"
#include "player/PlayerManager.h"
#include "quests/QuestDataManager.h"
#include "ui/GameUIManager.h"
#include "ui/TiShiManager.h"
#include "world/ChangJingManager.h"

namespace {

template <class Row>
const std::string& In(const Row& row, int language) {
  switch (language) {
    case 0:
      return row.Chinese();
    case 1:
      return row.ChineseTraditional();
    case 2:
      return row.English();
    case 3:
      return row.Japanese();
    default:
      return row.Korean();
  }
}

// The texts of language `from` that no text of language `to` contains: any of them on a screen
// in `to` was left over from `from`.
template <class Row>
void LeftOvers(int from, int to, std::vector<std::string>& out) {
  const auto& rows = ExcelDataManager::Instance().GetList<Row>();
  std::vector<const std::string*> now;
  for (const Row& r : rows) now.push_back(&In(r, to));
  for (const Row& r : rows) {
    const std::string& old = In(r, from);
    if (old.size() < 4) continue;  // a letter or a mark says nothing of its language
    bool shared = false;
    for (const std::string* t : now) shared = shared || t->find(old) != std::string::npos;
    if (!shared) out.push_back(old);
  }
}

class LanguageSwitchTest : public GameFixture {
 protected:
  void SetUp() override {
    config.contentDir = testsupport::RealContent();
    ASSERT_TRUE(StartIn("Map0", 0));
  }
  static NPC* Npc(int32_t id) {
    for (NPC* npc : ChangJingManager::Instance()->AllNPC()) {
      if (npc->id == id) return npc;
    }
    return nullptr;
  }
  // Every text drawn now, with the name of its object.
  std::vector<std::pair<std::string, std::string>> Shown() {
    std::vector<std::pair<std::string, std::string>> out;
    for (engine::ui::Text* t : Runtime().FindComponents<engine::ui::Text>()) {
      if (!t->Enabled() || !t->GetObject().ActiveInHierarchy() || t->Value().empty()) continue;
      if (engine::ui::RectOf(t->GetObject()).Alpha() <= 0.01f) continue;
      out.emplace_back(t->GetObject().Name(), t->Value());
    }
    return out;
  }
};

TEST_F(LanguageSwitchTest, NoTextOfThePreviousLanguageIsLeftOnScreen) {
  LanguageDataManager& texts = LanguageDataManager::Instance();
  texts.SetCurrentLanguageValue(0);
  auto quest = std::make_shared<QuestClass>(1);
  ASSERT_EQ(QuestDataManager::Instance().AddRenWu(quest), QuestDataManager::kJieShou);
  ItemPtr item;
  for (int i = 0; i < 500; ++i) {  // a rare with a prefix and a suffix, as the world rolls one
    item = std::make_shared<ItemClass>(1001, static_cast<int32_t>(ItemQuality::Rare), 1);
    if (item->ItemQualityEnum() == ItemQuality::Rare && !item->ItemAffixes_Q().empty() &&
        !item->ItemAffixes_H().empty())
      break;
  }
  ASSERT_TRUE(PlayerManager::Instance().AddBeiBaoItem(item));
  NPC* elder = Npc(1);
  ASSERT_NE(elder, nullptr);
  UI().OpenCloseJiaoHuUI(true, elder);
  JiaoHuUI::Instance()->SetUI(quest);
  UI().OpenCloseBeiBao(true, 0);
  BeiBaoUI::Instance()->OpenXiangQiangUI(item, false);
  StepFrames(Runtime(), 300);  // the toasts of the accepted quest fade

  int from = 0;
  for (int to : {1, 2, 3, 4, 0}) {
    texts.SetCurrentLanguageValue(to);
    StepFrames(Runtime(), 2);
    std::vector<std::string> old;
    LeftOvers<tables::TextData>(from, to, old);
    LeftOvers<tables::QuestTextData>(from, to, old);
    LeftOvers<tables::NPCTextData>(from, to, old);
    const auto shown = Shown();
    for (const auto& [name, text] : shown) {
      for (const std::string& o : old) {
        EXPECT_EQ(text.find(o), std::string::npos)
            << name << " \"" << text << "\" keeps \"" << o << "\" of language " << from
            << " after the switch to " << to;
      }
    }
    std::string all;
    for (const auto& [name, text] : shown) all += text + "\n";
    for (const std::string& now : {quest->Name(), quest->JinDuMiaoShu().front(), item->CiZhuiName()})
      EXPECT_NE(all.find(now), std::string::npos) << now << " is on screen in language " << to;
    from = to;
  }
}

// Words the code joins get the gaps of their language.
TEST_F(LanguageSwitchTest, JoinedTextsSpaceTheirWordsAsTheLanguageDoes) {
  const struct {
    Language language;
    const char* smith;
    const char* locked;
  } cases[] = {{Language::English, "Hagan (Blacksmith)", "Locked, cannot be sold"},
               {Language::Korean, "하건 (대장장이)", "잠김, 판매할 수 없습니다"},
               {Language::Chinese, "哈根(铁匠)", "已锁定，无法出售"},
               {Language::Japanese, "ハーガン(鍛冶屋)", "ロック中、売れません"}};
  ItemPtr sword = std::make_shared<ItemClass>(1001, static_cast<int32_t>(ItemQuality::Noraml), 1);
  ASSERT_TRUE(PlayerManager::Instance().AddBeiBaoItem(sword));
  sword->SetSuo();
  UI().OpenCloseBeiBao(true, 0);
  for (const auto& c : cases) {
    LanguageDataManager::Instance().SetCurrentLanguageValue(static_cast<int32_t>(c.language));
    EXPECT_EQ(Npc(2)->NameText->Text(), c.smith);
    BeiBaoUI::Instance()->OpenXiangQiangUI(sword, false);
    BeiBaoUI::Instance()->XiangQingUIGO->MaiChuItem();
    EXPECT_EQ(TiShi().CuoWuTiShi(), c.locked);
  }
}

}  // namespace
