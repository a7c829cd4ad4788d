// The UI shell on the real start scene: language labels, the registered panels and Escape,
// focus through the modal box, the community link.
#include "GameFixture.h"
#include "core/GameManager.h"
#include "data/LanguageDataManager.h"
#include "engine/Object.h"
#include "engine/prefs/Prefs.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"
#include "ui/GameUIManager.h"
#include "ui/LanguageUIText.h"
#include "ui/TiShiManager.h"

namespace {

namespace w = engine::ui::widgets;

class UiShellTest : public GameFixture {
 protected:
  void SetUp() override {
    Boot();  // no update server: the services and the texts are up at once
    ASSERT_TRUE(Game().GameIsStart());
  }
  engine::ui::UiSystem& Ui() { return engine::ui::UiSystem::Of(Runtime()); }
  engine::Object& Shell() { return *UI().CanvasObject(); }
  engine::ui::Text& Label(engine::Object& parent, const char* key) {
    engine::ui::Text& t = w::MakeText(parent, key, "?", 30, {400, 60});
    LanguageUIText::Bind(t, key);
    return t;
  }
};

TEST_F(UiShellTest, ALanguageSwitchRelabelsAHiddenPanelAndKeepsTheChoice) {
  engine::ui::Panel& panel = w::MakePanel(Shell(), "Hidden", false);
  engine::ui::Text& shown = Label(Shell(), "TS_LevelUP");
  engine::ui::Text& hidden = Label(panel.GetObject(), "TS_LevelUP");
  engine::ui::Text& missing = Label(panel.GetObject(), "No_Such_Key");
  panel.GetObject().SetActive(false);
  EXPECT_EQ(shown.Value(), "升级了！");  // labelled when it became visible

  LanguageDataManager::Instance().SetCurrentLanguageValue(2);
  EXPECT_EQ(shown.Value(), "Level up!");
  EXPECT_EQ(hidden.Value(), "Level up!");  // before it is ever opened
  EXPECT_EQ(missing.Value(), "?");         // a key without text leaves the label alone
  panel.GetObject().SetActive(true);
  EXPECT_EQ(hidden.Value(), "Level up!");
  EXPECT_EQ(engine::Prefs::Instance().GetInt(LanguageDataManager::kPreferenceKey, -1), 2);
}

TEST_F(UiShellTest, TheLanguageDropDownSwitchesToTheChosenEntryAndRelabelsItself) {
  engine::ui::Dropdown& list = w::MakeDropdown(Shell(), "YuYan", {"", "", ""}, {400, 70});
  auto* select = list.GetObject().AddComponent<SelectLanguageDropdown>();
  select->dropdown = engine::Ref<engine::ui::Dropdown>(&list);
  select->languageTextNames = {"Chinese_Toggle", "Level", "TS_LevelUP"};
  select->SetTextValue();
  StepFrames(Runtime(), 1);  // Start binds the list's value change
  EXPECT_EQ(list.captionText->Value(), "简体中文");
  list.SetValue(2);
  EXPECT_EQ(LanguageDataManager::Instance().CurrentLanguage(), 2);
  EXPECT_EQ(list.Options()[0], "Simplified Chinese");
  EXPECT_EQ(list.captionText->Value(), list.Options()[2]);
}

TEST_F(UiShellTest, EscapeClosesARegisteredPanelThroughTheShellAndTheTextBox) {
  engine::Object& bag = *UI().BeiBaoUI();
  UI().OpenCloseBeiBao(true, 0);
  ASSERT_TRUE(bag.ActiveSelf());
  EXPECT_TRUE(Ui().NavigationActive());
  EXPECT_TRUE(Ui().Cancel());
  EXPECT_FALSE(bag.ActiveSelf());

  TiShi().SetWenBenTiShi("Note", "Some words.");
  EXPECT_TRUE(TiShi().IsWenBenShown());
  Ui().Cancel();
  EXPECT_FALSE(TiShi().IsWenBenShown());
}

TEST_F(UiShellTest, KeysReachBothModalButtonsAndEscapeLeavesTheModalUp) {
  int left = 0, right = 0;
  TiShi().SetQiangZhiTiShi(
      "T", "C", "L", [&] { ++left; }, "R", [&] { ++right; });
  StepFrames(Runtime(), 1);
  Ui().Navigate(engine::ui::MoveDir::Right);  // the first move focuses the first button
  Ui().Submit();
  Ui().Navigate(engine::ui::MoveDir::Right);
  Ui().Submit();
  EXPECT_EQ(left, 1);
  EXPECT_EQ(right, 1);
  EXPECT_TRUE(Ui().Cancel());
  EXPECT_TRUE(TiShi().ModalBox().open);

  // The one-button form hides the left button, which keeps its old callback unreachable.
  TiShi().SetQiangZhiTiShi("T", "C", "Only", [&] { right += 10; });
  StepFrames(Runtime(), 1);
  EXPECT_FALSE(TiShi().MyButton_L()->GetObject().ActiveSelf());
  TiShi().OnClick_L();
  EXPECT_EQ(left, 1);
  Ui().Navigate(engine::ui::MoveDir::Left);
  Ui().Submit();
  EXPECT_EQ(right, 11);
  TiShi().CloseQiangZhiTiShi();
  EXPECT_FALSE(TiShi().QiangZhiTiShiGO()->ActiveSelf());
  EXPECT_EQ(Ui().TopModal(), nullptr);  // the start screens' login may stay open under it
}

TEST_F(UiShellTest, TheCommunityLinkOpensOnlyWhenOneIsSet) {
  EXPECT_FALSE(UI().JiaRuQQQun());  // the fixture's settings have none: logged, nothing opened
  UI().SetCommunityLink("file:///etc/passwd");
  EXPECT_FALSE(UI().JiaRuQQQun());  // not a web address: refused
}

}  // namespace
