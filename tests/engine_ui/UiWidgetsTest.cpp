/*
 * Drives the interactive widgets the way a player would, through pointer taps, focus moves,
 * Submit, Cancel and typed text sent to the shared ui object, and then reads back widget state and
 * recorded callbacks. Positions come from laid-out rectangles, so a layout pass has to run before
 * a tap is aimed at a widget. Panels decide where navigation and Cancel go, and listeners capture
 * locals by reference to record what they hear. The last test leaves input aside and advances the
 * runtime clock to play an animation clip.
 */
#include <set>

#include "UiFixture.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiClips.h"

using namespace engine;
using namespace engine::ui;

namespace {

TEST_F(UiFixture, FocusNavigationReachesEveryButtonOfAPanelAndEscapeClosesIt) {
  Panel& panel = widgets::MakePanel(root, "Panel", false);
  std::set<std::string> pressed;
  std::vector<Button*> buttons;
  for (int i = 0; i < 6; ++i) {  // a 3x2 grid
    const std::string name = "B" + std::to_string(i);
    Button& b = widgets::MakeButton(panel.GetObject(), name, name, {200, 80});
    // Columns sit at x = -260, 0 and 260 and rows at y = 60 and -60, so B0 is top left and B5
    // bottom right.
    RectOf(b.GetObject())
        .SetAnchoredPosition({(i % 3 - 1) * 260.0f, (i / 3 == 0 ? 60.0f : -60.0f)});
    b.onClick.AddListener([&pressed, name] { pressed.insert(name); });
    buttons.push_back(&b);
  }
  // It lies straight below the panel, so a Down move from the lower row would find it if focus
  // were not confined to the top panel.
  Button& outside = widgets::MakeButton(root, "Outside", "Outside", {200, 80});
  RectOf(outside.GetObject()).SetAnchoredPosition({0, -400});
  LayoutFor(1280, 720);
  ASSERT_TRUE(ui.NavigationActive());

  EXPECT_TRUE(ui.Navigate(MoveDir::Down));  // the first move focuses the top-left button
  EXPECT_EQ(ui.Focused(), buttons[0]);
  // Each step submits before it moves, which presses B0, B1, B2, B5, B4 and B3. The last two moves
  // have nowhere to go, so B3 is pressed twice, but the set counts it once.
  const MoveDir path[] = {MoveDir::Right, MoveDir::Right, MoveDir::Down, MoveDir::Left,
                          MoveDir::Left,  MoveDir::Down,  MoveDir::Left};
  for (MoveDir d : path) {
    ui.Submit();
    ui.Navigate(d);
  }
  EXPECT_EQ(ui.Focused(), buttons[3]);  // stays inside the panel at its edges
  EXPECT_EQ(pressed.size(), 6u);
  EXPECT_FALSE(pressed.count("Outside"));

  EXPECT_TRUE(ui.Cancel());
  EXPECT_FALSE(panel.GetObject().ActiveSelf());
  EXPECT_FALSE(ui.NavigationActive());
  EXPECT_FALSE(ui.Cancel());  // nothing left to close
}

TEST_F(UiFixture, EscapeClosesOnlyTheTopPanelThroughItsCloseAndSparesAStickyModal) {
  Panel& lower = widgets::MakePanel(root, "Lower", false);
  Panel& upper = widgets::MakePanel(root, "Upper", false);
  int closes = 0;
  // With onClose set, Cancel goes through the handler, and here it is the handler that hides the
  // panel.
  upper.onClose = [&] { ++closes, upper.GetObject().SetActive(false); };
  ui.Cancel();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(lower.GetObject().ActiveSelf());
  Panel& sticky = widgets::MakePanel(root, "Sticky", true);
  sticky.closeOnEscape = false;
  EXPECT_TRUE(ui.Cancel());  // used, but the box stays up, and so does the panel under it
  EXPECT_TRUE(sticky.GetObject().ActiveSelf());
  EXPECT_TRUE(lower.GetObject().ActiveSelf());
}

TEST_F(UiFixture, TogglesInAGroupKeepOneOnAndSlidersFollowPointerAndKeys) {
  auto* group = root.AddComponent<ToggleGroup>();
  Toggle& a = widgets::MakeToggle(root, "A", "A", {300, 60});
  Toggle& b = widgets::MakeToggle(root, "B", "B", {300, 60});
  RectOf(b.GetObject()).SetAnchoredPosition({0, -100});
  a.SetGroup(group), b.SetGroup(group);
  a.SetIsOn(true);
  // Records each notification, so the final comparison also proves that the second tap on B raised
  // none.
  std::vector<bool> heardB;
  b.onValueChanged.AddListener([&](bool on) { heardB.push_back(on); });
  LayoutFor(1920, 1080);
  Tap(At(b.GetObject()));
  EXPECT_TRUE(b.IsOn());
  EXPECT_FALSE(a.IsOn());
  EXPECT_TRUE(b.checkMark->ActiveSelf());
  Tap(At(b.GetObject()));  // the one that is on cannot switch itself off
  EXPECT_TRUE(b.IsOn());
  EXPECT_EQ(heardB, std::vector<bool>{true});

  Slider& s = widgets::MakeSlider(root, "S", {400, 40});
  RectOf(s.GetObject()).SetAnchoredPosition({0, 200});
  s.maxValue = 10;
  s.wholeNumbers = true;
  LayoutFor(1920, 1080);
  // On a range up to 10 a press at 0.31 of the width lands near 3.1, and wholeNumbers brings it to
  // 3.
  ui.PointerDown(0, At(s.GetObject(), 0.31f));
  EXPECT_FLOAT_EQ(s.Value(), 3.0f);
  ui.PointerMove(0, At(s.GetObject(), 0.9f));  // a slider keeps its drag
  ui.PointerUp(0, At(s.GetObject(), 0.9f));
  EXPECT_FLOAT_EQ(s.Value(), 9.0f);
  ui.Focus(&s);
  ui.Navigate(MoveDir::Right);
  // The value is already at its maximum after the first step from 9, so this one must not push it
  // further.
  ui.Navigate(MoveDir::Right);
  EXPECT_FLOAT_EQ(s.Value(), 10.0f);
  EXPECT_FLOAT_EQ(s.fill->fillAmount, 1.0f);
}

TEST_F(UiFixture, ADropdownOpensItsListAndAChoiceSetsTheValue) {
  Dropdown& d = widgets::MakeDropdown(root, "Lang", {"中文", "English", "日本語"}, {300, 60});
  // No option has the index -1, so any other value later proves the listener ran.
  int heard = -1;
  d.onValueChanged.AddListener([&](int v) { heard = v; });
  LayoutFor(1920, 1080);
  EXPECT_EQ(d.captionText->Value(), "中文");
  Tap(At(d.GetObject()));
  ASSERT_TRUE(d.IsExpanded());
  // The list opened after the last layout pass, so its items need one of their own before At can
  // aim at them.
  Relayout();
  Object* item = nullptr;
  // Any button of the list leads to the shared parent, whose children are then searched by name.
  // Items count from 0, so "Item 2" is the third option.
  for (Object* o : ui.TopPanel()
                       ->GetObject()
                       .GetComponentsInChildren<Button>()
                       .back()
                       ->GetObject()
                       .Parent()
                       ->Children()) {
    if (o->Name() == "Item 2") item = o;
  }
  ASSERT_NE(item, nullptr);
  Tap(At(*item));
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(d.captionText->Value(), "日本語");
  EXPECT_FALSE(d.IsExpanded());
  // Escape closes an open list without choosing.
  d.Show();
  ui.Cancel();
  EXPECT_FALSE(d.IsExpanded());
  EXPECT_EQ(d.Value(), 2);
}

TEST_F(UiFixture, AnInputFieldTakesTypedTextWithinItsLimitsWhileEditing) {
  InputField& f = widgets::MakeInputField(root, "Name", "name", {400, 60});
  f.characterLimit = 4;
  std::vector<bool> textInput;
  // The hook hears true when editing begins and false when it ends, one call for each.
  ui.SetTextInputHook([&](bool on, Rect) { textInput.push_back(on); });
  std::string ended;
  f.onEndEdit.AddListener([&](const std::string& s) { ended = s; });
  LayoutFor(1920, 1080);
  ui.TextInput("ignored");  // not editing yet
  EXPECT_EQ(f.Value(), "");
  Tap(At(f.GetObject()));
  EXPECT_TRUE(f.IsEditing());
  // The literal is split because a hex escape takes every hex digit that follows, and "\x07abc"
  // would swallow the letters. The limit of 4 counts characters, not bytes: the two Chinese ones
  // take three bytes each in UTF-8 and still leave room for "ab".
  ui.TextInput(std::string("剑士") + "\x07" +
               "abc");  // a control character never enters; the fifth character is cut
  EXPECT_EQ(f.Value(), "剑士ab");
  ui.Backspace();
  EXPECT_EQ(f.Value(), "剑士a");
  ui.Submit();
  EXPECT_FALSE(f.IsEditing());
  EXPECT_EQ(ended, "剑士a");
  EXPECT_EQ(textInput, (std::vector<bool>{true, false}));
  f.contentType = InputField::ContentType::IntegerNumber;
  f.SetText("");
  ui.BeginEditing(&f);
  // An unsuitable character is dropped alone; the digits around it still go in.
  ui.TextInput("1a2");
  EXPECT_EQ(f.Value(), "12");
  ui.SetTextInputHook({});  // the hook's vector goes before the runtime
}

TEST_F(UiFixture, ANamedTriggerPlaysItsClipOnTheRectAndEndsWithAnEvent) {
  Object& toast = widgets::Node(root, "Toast", {300, 60});
  auto* anim = toast.AddComponent<Animator>();
  auto controller = std::make_shared<AnimatorController>();
  controller->OnTrigger("TanRuTiShi", uiclips::RiseAndFade(1.0f));
  anim->SetController(controller);
  std::vector<std::string> ended;
  anim->AddEndListener([&](std::string_view clip) { ended.emplace_back(clip); });
  anim->SetTrigger("TanRuTiShi");
  rt.Advance(0.05f);
  EXPECT_LT(RectOf(toast).Pose().alpha, 1.0f);  // fading in
  // This brings the total to 1.05 seconds, by which time the clip has ended and been reported
  // once.
  rt.Advance(1.0f);
  EXPECT_EQ(ended, std::vector<std::string>{"TanRuTiShi"});
}

}  // namespace
