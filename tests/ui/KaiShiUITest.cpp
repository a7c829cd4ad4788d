// The start screens of the real start scene: both roads into the game, and the store login
// on a scripted service (success, failure, the player's cancel).
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "KeyPress.h"
#include "engine/ui/input/UiInput.h"
#include "hud/SheZhiUI.h"
#include "core/DengLuUI.h"
#include "core/GameManager.h"
#include "core/KaiShiUI.h"
#include "core/XuanZeJiaoSeUI.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "core/XuanZeYuYanUI.h"
#include "data/LanguageDataManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/InputField.h"
#include "player/PlayerManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/StoreLogin.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/GameUIManager.h"

namespace {

// The text every successful scripted login hands over. It is distinctive enough that a search of
// the log for it cannot match an unrelated line.
constexpr const char* kToken = "tok-7f3a-SECRET";

// A store whose answers the test gives, a frame after each request.
class ScriptedStore : public engine::StoreLogin {
 public:
  bool Available() const override { return true; }
  void Init(const std::string& id) override { inits.push_back(id); }
  void Login(OnToken done, OnError failed) override {
    // The request is only queued here. login and error are read when the queued function runs, so
    // a test may still set them between the button press and Answer().
    pending.push_back([=, this] { login ? done(kToken) : failed(error); });
  }
  void FetchProfile(OnProfile done, OnError) override {
    // The error callback is dropped: a profile request succeeds whatever login says.
    pending.push_back([=] { done({"Aster", "op-12"}); });
  }
  void Answer() {
    // Runs until the queue is empty, so a request that a callback makes is answered in the same
    // call. Each entry is moved out and popped before it runs, which leaves the queue in order for
    // a callback that pushes. With nothing pending the call does nothing.
    while (!pending.empty()) {
      auto next = std::move(pending.front());
      pending.pop_front();
      next();
    }
  }
  bool login = true;
  Error error;
  // Each id passed to Init, in order; a repeated Init shows as another entry.
  std::vector<std::string> inits;
  std::deque<std::function<void()>> pending;
};

class KaiShiUITest : public GameFixture {
 protected:
  KaiShiUITest() { config.contentDir = testsupport::RealContent(); }
  // The subscribed lambda writes into log through this, so it has to go before the members do.
  // Lines logged while the base fixture is torn down no longer reach it.
  ~KaiShiUITest() override { engine::Log::Unsubscribe(subscription); }

  void Start() {
    // Subscribed before the boot so that its lines are caught too, and only once per fixture: the
    // store test calls Start for each case, and a second subscription would record each line
    // twice.
    if (subscription == 0) subscription = engine::Log::Subscribe([this](engine::LogLevel, std::string_view line) {
      log.emplace_back(line);
    });
    ASSERT_TRUE(BootToStart());
    // Looked up again after each boot, so that no pointer from before a Reset is kept.
    screens = KaiShiUI::Instance();
    ASSERT_NE(screens, nullptr);
  }
  bool Logged(const std::string& text) const {
    for (const std::string& line : log) {
      if (line.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // A null panel counts as closed. ActiveSelf is the panel's own flag and says nothing of its
  // parents.
  bool Open(engine::Behaviour* panel) const { return panel && panel->GetObject().ActiveSelf(); }
  bool InTown() {
    // Both halves are needed: the HUD is open and the start screens' instance is gone. Once this
    // returns true, screens must not be used any more.
    return RunUntil([&] { return UI().IsPlayerUIOpen() && !KaiShiUI::Instance(); });
  }

  KaiShiUI* screens = nullptr;
  std::vector<std::string> log;
  int subscription = 0;
};

TEST_F(KaiShiUITest, TheLocalLoginLeadsThroughTheSelectionIntoTheTown) {
  Start();
  ASSERT_TRUE(Open(screens->DengLuUI())) << "the start screens open at the login";
  EXPECT_FALSE(screens->DengLuUI()->TapDengLuButton->interactable) << "no store on a desktop";
  EXPECT_TRUE(screens->DengLuUI()->TapTiShiText->GetObject().ActiveSelf());

  screens->DengLuUI()->DengLuButton->Press();  // with empty fields
  XuanZeJiaoSeUI& selection = *screens->XuanZeJiaoSeUI();
  ASSERT_TRUE(Open(&selection));
  EXPECT_EQ(selection.dangQianDateID, 0);
  EXPECT_EQ(selection.ButtonText->Value(), "创建新角色");
  for (size_t i = 0; i < selection.cunDangUIs.size(); ++i) {
    CunDangUI& slot = *selection.cunDangUIs[i];
    EXPECT_EQ(slot.IsXuanZe(), i == 0) << "slot " << i;
    // Labels count from one: slot 0 reads "01", slot 2 reads "03".
    EXPECT_EQ(slot.IDText->Value(), "0" + std::to_string(i + 1));
    EXPECT_TRUE(slot.ZhuangTaiGO_00->ActiveSelf()) << "every slot is empty";
  }
  // Picking the third slot must also release the first, as one slot at a time is selected.
  selection.cunDangUIs[2]->myButton->Press();
  EXPECT_TRUE(selection.cunDangUIs[2]->IsXuanZe());
  EXPECT_FALSE(selection.cunDangUIs[0]->IsXuanZe());

  // Entered with the empty third slot selected, so this is the road of a new character.
  selection.JinRuButton->Press();
  EXPECT_TRUE(InTown()) << "the start screens went and the town loaded with the HUD";
}

TEST_F(KaiShiUITest, ASavedCharacterFillsTheFirstSlotAndIsEntered) {
  Start();
  // The experience has to be there before the login button opens the selection, whose first slot
  // is checked right after the press with no frame between.
  PlayerManager::Instance().AddEXP(2000);  // as loaded from a save with some progress
  const int32_t level = PlayerManager::Instance().PlayerLevel();
  // The level is read back instead of written down, so a changed experience table does not break
  // the test; above 1, it cannot be mistaken for a fresh character's.
  ASSERT_GT(level, 1);
  screens->DengLuUI()->DengLuButton->Press();
  XuanZeJiaoSeUI& selection = *screens->XuanZeJiaoSeUI();
  CunDangUI& first = *selection.cunDangUIs[0];
  EXPECT_TRUE(first.HasCharacter());
  EXPECT_FALSE(first.ZhuangTaiGO_00->ActiveSelf());
  EXPECT_EQ(first.LevelText->Value(), "等级 " + std::to_string(level));
  EXPECT_EQ(selection.ButtonText->Value(), "进入");
  EXPECT_FALSE(selection.cunDangUIs[1]->HasCharacter());
  // The button's text follows the selected slot: "进入" for the character in slot 0, "创建新角色" again
  // for the empty slot 1.
  selection.cunDangUIs[1]->myButton->Press();
  EXPECT_EQ(selection.ButtonText->Value(), "创建新角色");
}

TEST_F(KaiShiUITest, APasswordIsNeverShownAsTyped) {
  Start();
  engine::ui::UiSystem& ui = engine::ui::UiSystem::Of(Runtime());
  for (engine::ui::InputField* field : {screens->DengLuUI()->MiMa.Get(),
                                        screens->ZhuCeUI()->MiMa_00.Get(),
                                        screens->ZhuCeUI()->MiMa_01.Get()}) {
    ASSERT_NE(field, nullptr);
    // The loop starts on the login's field. Both registration fields sit on the other screen, so
    // it is opened once, when the first of them comes up.
    if (field == screens->ZhuCeUI()->MiMa_00.Get()) screens->DengLuUI()->ZhuCeButton->Press();
    ui.BeginEditing(field);
    // The first composition is replaced by the committed text, while the second is still open when
    // the frame is drawn. The field's value must therefore be "hunter2" alone, and neither the
    // letters nor the open composition may be readable.
    ui.Composition("密");
    ui.TextInput("hunter2");
    ui.Composition("码");
    StepFrames(Runtime(), 1);
    const std::string shown = field->textComponent->Value();
    EXPECT_EQ(shown.find("hunter2"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("码"), std::string::npos) << "nor the IME's composition";
    // Seven stars for the seven letters; the search also accepts a longer row.
    EXPECT_NE(shown.find("*******"), std::string::npos) << shown;
    EXPECT_EQ(field->Value(), "hunter2");
    ui.EndEditing();
  }
}

// A first start whose system speaks none of the five languages asks before the login; a tap
// answers, and the corner list changes the language on every start screen afterwards.
TEST_F(KaiShiUITest, AFirstStartInAnotherLanguageAsksAndATapAnswers) {
  // The input instance is shared by the whole test process, so it is reset here and again at the
  // end to keep keys and touches from passing between tests.
  engine::Input::ResetInstance();
  config.askLanguage = true;  // what the first run's locale check tells main
  Start();
  engine::ui::AttachUiInput(Runtime());
  ASSERT_TRUE(Open(screens->XuanZeYuYanUI()));
  EXPECT_FALSE(Open(screens->DengLuUI())) << "the login waits for the answer";
  // The button's index is the language's number: 4 is Korean, and the same 4 is expected in the
  // preferences and the corner list.
  engine::ui::Button& korean = *screens->XuanZeYuYanUI()->YuYanButtons[4];
  EXPECT_EQ(korean.GetObject().FindChild("Text")->GetComponent<engine::ui::Text>()->Value(),
            "한국어");
  engine::ui::UiSystem& ui = engine::ui::UiSystem::Of(Runtime());
  const engine::ui::Rect r = engine::ui::RectOf(korean.GetObject()).WorldRect();
  const engine::Vec2 size = ui.WindowSize();
  SDL_Event finger{};
  // SDL gives touches as fractions of the window with y counted from the top, while the UI's
  // rectangles count y from the bottom. In a window 720 high, a button centred at 180 is touched
  // at 1 - 180/720 = 0.75.
  finger.tfinger.x = (r.x + r.w * 0.5f) / size.x;
  finger.tfinger.y = 1.0f - (r.y + r.h * 0.5f) / size.y;
  engine::Input::Instance().SetViewSize(static_cast<int>(size.x), static_cast<int>(size.y));
  // The finger goes down in one frame and up in the next, with BeginFrame closing each, as a real
  // tap would arrive.
  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
    finger.type = type;
    engine::Input::Instance().HandleEvent(finger);
    StepFrames(Runtime(), 1);
    engine::Input::Instance().BeginFrame();
  }
  EXPECT_EQ(LanguageDataManager::Instance().CurrentLanguage(), 4);
  EXPECT_EQ(engine::Prefs::Instance().GetInt(LanguageDataManager::kPreferenceKey), 4);
  EXPECT_FALSE(Open(screens->XuanZeYuYanUI()));
  ASSERT_TRUE(Open(screens->DengLuUI()));
  engine::ui::Dropdown* list = screens->YuYanDropdown();
  // ActiveInHierarchy also asks the parents, so the list is really on show and not just switched
  // on itself.
  ASSERT_TRUE(list && list->GetObject().ActiveInHierarchy());
  EXPECT_EQ(list->Value(), 4);
  const std::vector<std::string> names{"简体中文", "繁體中文", "English", "日本語", "한국어"};
  EXPECT_EQ(list->Options(), names) << "each language in its own script";
  list->SetValue(2);
  EXPECT_EQ(LanguageDataManager::Instance().CurrentLanguage(), 2);
  EXPECT_EQ(list->Options(), names);
  engine::Input::ResetInstance();
}

// Letters that are bound keys ("o" opens the settings) are text while a field is edited, and
// the Escape that ends the editing closes nothing else.
TEST_F(KaiShiUITest, KeysTypedIntoAFieldAreTextAndNoCommand) {
  engine::Input::ResetInstance();
  Start();
  engine::ui::AttachUiInput(Runtime());
  engine::ui::UiSystem& ui = engine::ui::UiSystem::Of(Runtime());
  engine::ui::InputField* field = screens->DengLuUI()->MiMa.Get();
  ASSERT_NE(field, nullptr);
  ui.BeginEditing(field);
  for (SDL_Scancode key : {SDL_SCANCODE_O, SDL_SCANCODE_I, SDL_SCANCODE_W}) {
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    // A real key press brings both a text event and a key event, so both are sent. SDL numbers the
    // letter scancodes in alphabetical order: O lies 14 after A, which gives 'o'. The zeroed event
    // ends the text after that letter.
    typed.text.text[0] = static_cast<char>('a' + (key - SDL_SCANCODE_A));
    engine::Input::Instance().HandleEvent(typed);
    PressKey(Runtime(), key);
  }
  EXPECT_EQ(field->Value(), "oiw");
  EXPECT_FALSE(SheZhiUI::Instance()->IsOpen()) << "O typed into the field";
  PressKey(Runtime(), SDL_SCANCODE_ESCAPE);
  EXPECT_EQ(ui.Editing(), nullptr) << "Escape ends the editing";
  EXPECT_FALSE(SheZhiUI::Instance()->IsOpen()) << "and does nothing else";
  // The counter-check: without it, the closed settings above could simply mean that O is bound to
  // nothing.
  PressKey(Runtime(), SDL_SCANCODE_O);
  EXPECT_TRUE(SheZhiUI::Instance()->IsOpen()) << "out of the field, O is the settings key again";
  engine::Input::ResetInstance();
}

TEST_F(KaiShiUITest, ShowingTheLoginAgainInitialisesTheStoreAgain) {
  Start();
  auto store = std::make_shared<ScriptedStore>();
  screens->DengLuUI()->SetService(store, "client-9");
  screens->DengLuUI()->ZhuCeButton->Press();
  ASSERT_TRUE(Open(screens->ZhuCeUI()));
  EXPECT_FALSE(Open(screens->DengLuUI()));
  screens->ZhuCeUI()->DengLuButton->Press();
  EXPECT_TRUE(Open(screens->DengLuUI()));
  // Exactly one entry: setting the service on the open login and coming back to it from the
  // registration call Init once between them.
  EXPECT_EQ(store->inits, std::vector<std::string>{"client-9"});
}

TEST_F(KaiShiUITest, TheStoreLoginEntersOnSuccessAndStaysOnFailureOrCancel) {
  // Failure and cancel both come through the error callback and differ only in the code. In the
  // first row the code is unused, because a successful login never passes the error on.
  const struct {
    bool ok;
    int code;
    const char* says;
    bool enters;
  } cases[] = {{true, 0, "store login succeeded", true},
               {false, 500, "登陆错误！", false},
               {false, engine::StoreLogin::kCancelled, "登录取消", false}};
  for (const auto& c : cases) {
    Reset();
    // Cleared after the Reset, so a line from the case before, or from its teardown, cannot
    // satisfy this case's checks.
    log.clear();
    Start();
    auto store = std::make_shared<ScriptedStore>();
    store->login = c.ok;
    store->error = {c.code, "from the store"};
    DengLuUI& login = *screens->DengLuUI();
    login.SetService(store, "client-9");
    login.SetUI();  // the panel is shown again with the new service
    ASSERT_TRUE(login.TapDengLuButton->interactable);
    login.TapDengLuButton->Press();
    // A whole frame passes with the request still queued, so a result logged too early would show.
    StepFrames(Runtime(), 1);
    EXPECT_FALSE(Logged(c.says)) << "nothing before the store answers";
    store->Answer();
    EXPECT_TRUE(Logged(c.says)) << c.code;
    if (c.enters) {
      // Catches a profile request made after the first Answer emptied the queue; if it was already
      // answered there, this does nothing.
      store->Answer();  // the profile
      EXPECT_TRUE(Logged("store profile: Aster"));
      EXPECT_TRUE(InTown());
    } else {
      EXPECT_TRUE(Logged("encounter exception:" + std::to_string(c.code) + " message:from the store"));
      // Ten frames give a mistaken entry into the game time to show before the login is checked.
      StepFrames(Runtime(), 10);
      EXPECT_TRUE(Open(screens->DengLuUI())) << "the login stays usable";
      EXPECT_FALSE(UI().IsPlayerUIOpen());
    }
    EXPECT_FALSE(Logged(kToken)) << "the access token is never logged";
  }
}

}  // namespace
