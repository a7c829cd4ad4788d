/*
 * Sets up a small game for the quest tests and takes it down again after each one. The constructor
 * clears the singletons, loads the fixture content with its own sheets laid over it, creates the
 * scene components and opens a store in a temporary folder. StartGame then edits the loaded record
 * and starts the character state before the quests. Restart drops the save, data, player and quest
 * singletons and repeats the last two stages on the same store, so what was saved can be told from
 * what was just in memory.
 */
#include "QuestFixture.h"

#include <memory>
#include <string>

#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "engine/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/Runtime.h"
#include "items/ItemEnums.h"
#include "player/PlayerManager.h"
#include "quests/QuestDataManager.h"
#include "quests/RenWuTiShiUI.h"
#include "save/DataManager.h"
#include "save/SaveManager.h"
#include "ui/TiShiManager.h"
#include "world/ChangJingManager.h"

namespace {

// Ids 10 to 25 make sixteen rows, one more than the fifteen quests a character can hold, so a test
// can fill the list and still have one to refuse.
std::string FillerQuests() {
  std::string rows;
  for (int id = 10; id <= 25; ++id) {
    rows += std::to_string(id) + ",0,0,1,0,Map1,\"[{\"\"id\"\":3,\"\"c\"\":1}]\",[]\n";
  }
  return rows;
}

// Cells holding JSON with commas are quoted, with each inner quote doubled: the first NeiRong cell
// reads as [{"id":1,"c":10}], target 1 with count 10.
const std::string kQuests =
    "ID,LeiXing,NeedZhiYeID,NeedLevel,NeedQID,MapID,NeiRong,JiangLi\n"
    "1,0,0,1,0,Map1,\"[{\"\"id\"\":1,\"\"c\"\":10}]\","
    "\"[{\"\"id\"\":999,\"\"c\"\":50},{\"\"id\"\":998,\"\"c\"\":5}]\"\n"
    "2,0,0,3,1,Map1,\"[{\"\"id\"\":2,\"\"c\"\":5}]\","
    "\"[{\"\"id\"\":1001,\"\"c\"\":1},{\"\"id\"\":3001,\"\"c\"\":2},{\"\"id\"\":999,\"\"c\"\":10}]"
    "\"\n"
    "3,1,2,1,0,Map1,\"[{\"\"id\"\":3101,\"\"c\"\":3}]\",\"[{\"\"id\"\":200100,\"\"c\"\":4}]\"\n"
    "4,2,0,1,0,Map0,\"[{\"\"id\"\":2,\"\"c\"\":0}]\",\"[{\"\"id\"\":998,\"\"c\"\":1}]\"\n"
    "5,0,0,1,0,Map1,"
    "\"[{\"\"id\"\":1,\"\"c\"\":2},{\"\"id\"\":2,\"\"c\"\":1},{\"\"id\"\":1,\"\"c\"\":3}]\",[]\n" +
    FillerQuests();

// Texts are filled in the English column alone, which is why the constructor selects English. The
// trailing space in "Defeat " matters, because the target's name follows it directly in "Defeat
// Moss Slime: 3/10".
const std::string kQuestTexts =
    "ID,Chinese,ChineseTraditional,English,Japanese,Korean\n"
    "RenWuLeiXing_0,,,Defeat ,,\n"
    "RenWuLeiXing_1,,,Gather ,,\n"
    "RenWuLeiXing_2,,,Visit ,,\n"
    "Quest_BaiFang,,,Talk to {0},,\n"
    "Quest_Name_1,,,Slime Trouble,,\n"
    "Quest_Name_2,,,Archers on the Heath,,\n"
    "Quest_MiaoShu_1,,,The slimes keep multiplying.,,\n"
    "Quest_MuBiao_1,,,Defeat 10 Moss Slimes,,\n"
    "BiaoTi_WeiWan,,,Quests in Progress,,\n"
    "BiaoTi_KeJie,,,Available Quests,,\n"
    "BiaoTi_HuaTi,,,Topics,,\n"
    "BiaoTi_MuBiao,,,Objectives,,\n"
    "BiaoTi_JiangLi,,,Rewards,,\n";

const std::string kTexts =
    "ID,Chinese,ChineseTraditional,English,Japanese,Korean\n"
    "Text_DaCheng,,,Done,,\n"
    "TS_BeiBaoMax,,,Your bag is full.,,\n"
    "TS_RenWuWanCheng,,,Quest complete!,,\n"
    "TS_YiDaCheng,,,Ready to hand in,,\n"
    "TS_LevelUP,,,Level up!,,\n"
    "GName_1,,,Moss Slime,,\n"
    "GName_2,,,Heath Archer,,\n"
    "GName_3,,,Stonehide,,\n"
    "CaiJiName_3101,,,Bloodstop Herb,,\n"
    "ItemName_999,,,Gold,,\n"
    "ItemName_998,,,Experience,,\n"
    "Text_FanHui,,,Back,,\n"
    "Text_JuJue,,,Decline,,\n"
    "Text_JieShou,,,Accept,,\n"
    "Text_WanChengRenWu,,,Complete Quest,,\n"
    "TS_RenWuMax,,,You cannot take on more quests,,\n"
    "TS_RenWuCunZai,,,You are already on this quest,,\n"
    "TS_RenWuJieShou,,,Quest accepted,,\n";

constexpr const char* kPassword = "quest-tests";

// Runs opposite to the bring-up order of OpenStore and StartGame. Tables and language stay loaded,
// so Restart keeps the sheets given to the constructor.
void ResetServices() {
  QuestDataManager::ResetInstance();
  PlayerManager::ResetInstance();
  DataManager::ResetInstance();
  SaveManager::ResetInstance();
}

}  // namespace

QuestFixture::QuestFixture() : QuestFixture(std::vector<std::pair<std::string, std::string>>{}) {}

QuestFixture::QuestFixture(std::vector<std::pair<std::string, std::string>> sheets) {
  engine::Log::Reset();
  engine::Log::SetEchoLevel(engine::LogLevel::Error);
  engine::Runtime::ResetInstance();
  engine::Prefs::ResetInstance();
  ResetServices();
  LanguageDataManager::ResetInstance();
  ExcelDataManager::ResetInstance();
  // The defaults go in front because the loop below assigns by sheet name and the last text wins.
  // A caller's "LanguageData/TextData" therefore replaces kTexts whole; the rows are not merged.
  sheets.insert(sheets.begin(), {{"QuestData/Quest", kQuests},
                                 {"LanguageData/QuestTextData", kQuestTexts},
                                 {"LanguageData/TextData", kTexts}});
  tables::ContentSource source;
  source.folder = testsupport::FixtureContent();
  for (auto& [sheet, text] : sheets) source.texts[sheet] = text;
  ExcelDataManager::Instance().Load(source);
  LanguageDataManager::Instance().SetCurrentLanguageValue(static_cast<int32_t>(Language::English));

  engine::Scene& scene = engine::Runtime::Instance().StartScene();
  tiShi = scene.CreateObject("TiShi").AddComponent<TiShiManager>();
  map = scene.CreateObject("ChangJing").AddComponent<ChangJingManager>();
  tracker = scene.CreateObject("RenWuTiShi").AddComponent<RenWuTiShiUI>();
  OpenStore();
}

// The body runs before the member dir is destroyed, so the save singleton is reset while the
// store's folder still exists.
QuestFixture::~QuestFixture() {
  ResetServices();
  engine::Runtime::ResetInstance();
  LanguageDataManager::ResetInstance();
  ExcelDataManager::ResetInstance();
  engine::Prefs::ResetInstance();
  engine::Log::Reset();
}

void QuestFixture::OpenStore() {
  SaveManager::Instance().Open(dir.Path() / "save.db", kPassword, 1000);
  DataManager::Instance().LoadGameDate();
}

// The edit has to come before both Init calls, since they build their state from the record. An
// empty function leaves the record as loaded.
void QuestFixture::StartGame(const std::function<void(PlayerDate&)>& edit) {
  if (edit) edit(Record());
  PlayerManager::Instance().Init();
  QuestDataManager::Instance().Init();
}

// References taken earlier from Record() or Quests() belong to the singletons reset here, so fetch
// them again afterwards. The scene components stay the same.
void QuestFixture::Restart(const std::function<void(PlayerDate&)>& edit) {
  ResetServices();
  OpenStore();
  StartGame(edit);
}

// A refusal is reported without stopping the test, and the quest object is returned either way.
QuestPtr QuestFixture::Accept(int32_t id) {
  auto quest = std::make_shared<QuestClass>(id);
  EXPECT_EQ(Quests().AddRenWu(quest), QuestDataManager::kJieShou) << "quest " << id;
  return quest;
}

// Counts entries, not items: with freeEntries 2 it adds single swords until the list is two short
// of inventoryMax. If fewer are free already, it adds none.
void QuestFixture::FillBag(int32_t freeEntries) {
  PlayerDate& record = Record();
  while (PlayerManager::inventoryMax - static_cast<int32_t>(record.BeiBaoDatas.size()) >
         freeEntries) {
    auto sword = std::make_shared<ItemsData>();
    sword->ItemID = 1001;
    sword->XiYouDu = static_cast<int32_t>(ItemQuality::Noraml);
    sword->ShuLiang = 1;
    record.BeiBaoDatas.push_back(sword);
  }
  // The character state rebuilds its inventory from the record.
  PlayerManager::Instance().Init();
}

// Goes through the save layer instead of Record(), so changes made in memory but not yet saved do
// not show up here.
PlayerDate QuestFixture::StoredRecord() {
  return SaveManager::Instance().Load<PlayerDate>(DataManager::Instance().PlayerKey());
}

PlayerDate& QuestFixture::Record() {
  return DataManager::Instance().GetPlayerDate();
}
QuestDataManager& QuestFixture::Quests() {
  return QuestDataManager::Instance();
}
TiShiManager& QuestFixture::TiShi() {
  return *tiShi;
}
ChangJingManager& QuestFixture::Map() {
  return *map;
}
RenWuTiShiUI& QuestFixture::Tracker() {
  return *tracker;
}
