/*
 * Checks how texts are looked up in the current language, how that choice persists in the
 * preferences and how a switch reaches the labels in the scene. The fixture loads test tables into
 * ExcelDataManager and collects log lines, which lets a test tell a missing key from an empty
 * text. The managers, preferences and runtime are singletons, so a language chosen in one test
 * would leak into the next without the resets around it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ExcelDataManager.h"
#include "data/LanguageDataManager.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/Runtime.h"
#include "support/TestSupport.h"

namespace {

// A stand-in for the UI label: remembers the text it was given.
class TestLabel : public engine::Behaviour, public ILanguageLabel {
 public:
  std::string key = "Level";
  std::string shown = "old";
  void SetLanguageTextName() override {
    std::string text = LanguageDataManager::Instance().GetLanguageText(key);
    // An empty answer leaves the old text standing, whether the key is missing or its row is
    // empty.
    if (!text.empty()) shown = text;
  }
};

class LanguageTexts : public testing::Test {
 protected:
  void SetUp() override {
    ExcelDataManager::ResetInstance();
    ExcelDataManager::Instance().Load(testsupport::FixtureContent());
    LanguageDataManager::ResetInstance();
    engine::Prefs::ResetInstance();
    // The callback captures this fixture, so TearDown has to unsubscribe before the fixture is
    // destroyed.
    logHandle = engine::Log::Subscribe(
        [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
  }
  void TearDown() override {
    engine::Log::Unsubscribe(logHandle);
    LanguageDataManager::ResetInstance();
    engine::Prefs::ResetInstance();
    ExcelDataManager::ResetInstance();
    engine::Runtime::ResetInstance();
  }
  LanguageDataManager& Texts() { return LanguageDataManager::Instance(); }

  std::vector<std::string> log;
  int logHandle = 0;
};

TEST_F(LanguageTexts, FirstStartWithNothingStoredIsChinese) {
  EXPECT_EQ(Texts().CurrentLanguage(), 0);
  EXPECT_EQ(Texts().GetLanguageText("Level"), "等级");
}

TEST_F(LanguageTexts, EachLanguagePicksItsColumn) {
  // The position in the array is the language number: 0 simplified Chinese, 1 traditional Chinese,
  // 2 English, 3 Japanese, 4 Korean.
  const char* expected[] = {"金币", "金幣", "Gold", "ゴールド", "골드"};
  for (int32_t language = 0; language < 5; ++language) {
    Texts().SetCurrentLanguageValue(language);
    EXPECT_EQ(Texts().GetLanguageText("ItemName_999"), expected[language]) << language;
  }
}

TEST_F(LanguageTexts, EachLookupReadsItsOwnTable) {
  Texts().SetCurrentLanguageValue(static_cast<int32_t>(Language::English));
  EXPECT_EQ(Texts().GetLanguageText("MapName_Map0"), "Velmorra Town");
  EXPECT_EQ(Texts().GetQuestLanguageText("Quest_Name_1"), "Slime Trouble");
  EXPECT_EQ(Texts().GetNPCLanguageText("NPCName_2"), "Brun the Smith");
  log.clear();
  EXPECT_EQ(Texts().GetLanguageText("NPCName_2"), "");
  EXPECT_EQ(Texts().GetNPCLanguageText("Quest_Name_1"), "");
  EXPECT_EQ(Texts().GetQuestLanguageText("MapName_Map0"), "");
  // One line per failed lookup: each key exists, but in a table that the called method does not
  // read.
  EXPECT_EQ(log, std::vector<std::string>(3, LanguageDataManager::kMissingText));
}

TEST_F(LanguageTexts, MissingOrEmptyKeyLogsAndGivesEmpty) {
  // "level" differs from the existing key "Level" only in case, so it pins down that keys are
  // case-sensitive.
  for (const std::string key : {"", "NoSuchKey", "level"}) {
    log.clear();
    EXPECT_EQ(Texts().GetLanguageText(key), "") << key;
    EXPECT_EQ(log, std::vector<std::string>{"没有找到该文本！"}) << key;
  }
  // A row that exists with an empty text is found: empty, but not missing.
  log.clear();
  EXPECT_EQ(Texts().GetLanguageText("Empty_Row"), "");
  EXPECT_TRUE(log.empty());
}

TEST_F(LanguageTexts, ALanguageOutsideTheFiveGivesEmptyWithoutLogging) {
  for (int32_t language : {5, -1, 100}) {
    Texts().SetCurrentLanguageValue(language);
    // Cleared after the switch, because switching logs a line of its own with the number of
    // labels.
    log.clear();
    EXPECT_EQ(Texts().GetLanguageText("Level"), "");
    // Even an unknown key stays silent here, although with a valid language it would be logged.
    EXPECT_EQ(Texts().GetQuestLanguageText("NoSuchKey"), "");
    EXPECT_EQ(Texts().GetNPCLanguageText(""), "");
    EXPECT_TRUE(log.empty()) << language;
  }
}

TEST_F(LanguageTexts, TheStoredPreferenceIsTheStartingLanguage) {
  // Written before the first Texts() call of this test, so the fresh manager finds the value when
  // it is first used.
  engine::Prefs::Instance().SetInt("YuYan_Key", static_cast<int32_t>(Language::Korean));
  EXPECT_EQ(Texts().CurrentLanguage(), 4);
  EXPECT_EQ(Texts().GetLanguageText("Level"), "레벨");
}

TEST_F(LanguageTexts, AfterChoosingEnglishAndRestartingTextsAreEnglish) {
  testsupport::TempDir dir;
  std::filesystem::path file = dir.Path() / "prefs.json";
  engine::Prefs::Instance().Open(file);
  Texts().SetCurrentLanguageValue(static_cast<int32_t>(Language::English));

  // A new run: fresh preferences read back from the file, a fresh manager.
  LanguageDataManager::ResetInstance();
  // Without this reset the choice would still be in memory, and the test would pass even if
  // nothing had reached the file.
  engine::Prefs::ResetInstance();
  engine::Prefs::Instance().Open(file);
  EXPECT_EQ(Texts().CurrentLanguage(), 2);
  EXPECT_EQ(Texts().GetLanguageText("Level"), "Level");
}

TEST_F(LanguageTexts, SwitchingRelabelsInactiveLabelsToo) {
  engine::Runtime& runtime = engine::Runtime::Instance();
  TestLabel* shown = runtime.StartScene().CreateObject("shown").AddComponent<TestLabel>();
  engine::Object& panel = runtime.StartScene().CreateObject("panel");
  TestLabel* hidden = runtime.StartScene().CreateObject("label", &panel).AddComponent<TestLabel>();
  hidden->key = "TS_LevelUP";
  // Deactivating the parent makes the label below it inactive in the hierarchy without touching
  // the label itself.
  panel.SetActive(false);
  TestLabel* unknown = runtime.StartScene().CreateObject("unknown").AddComponent<TestLabel>();
  unknown->key = "NoSuchKey";

  log.clear();
  Texts().SetCurrentLanguageValue(static_cast<int32_t>(Language::Japanese));
  EXPECT_EQ(shown->shown, "レベル");
  EXPECT_EQ(hidden->shown, "レベルアップ！");
  EXPECT_EQ(unknown->shown, "old");  // no text: the label keeps what it had
  ASSERT_FALSE(log.empty());
  // The count includes the inactive label and the one without a text. Only the last line is
  // compared, since the failed lookup of "NoSuchKey" logs before it.
  EXPECT_EQ(log.back(), "当前场景文本的数量为:3");
}

}  // namespace
