#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;
using namespace engine::ui;

namespace {

struct Clicks {
  int a = 0, b = 0;
};

Button& Make(Object& parent, const char* name, Vec2 at, int& counter) {
  Button& b = widgets::MakeButton(parent, name, name, {200, 100});
  RectOf(b.GetObject()).SetAnchoredPosition(at);
  b.onClick.AddListener([&counter] { ++counter; });
  return b;
}

TEST_F(UiFixture, OverlappingButtonsTheLastSiblingTakesThePressAndClicksFireOnReleaseInside) {
  Clicks n;
  Button& a = Make(root, "A", {0, 0}, n.a);
  Button& b = Make(root, "B", {100, 0}, n.b);  // overlaps the right half of A, drawn over it
  LayoutFor(1920, 1080);
  Tap(At(a.GetObject(), 0.75f));  // inside both: B is on top
  EXPECT_EQ(n.b, 1);
  EXPECT_EQ(n.a, 0);
  Tap(At(a.GetObject(), 0.1f));  // only A
  EXPECT_EQ(n.a, 1);

  // Released outside: no click. Pressed on A, released on B: neither.
  ui.PointerDown(0, At(b.GetObject(), 0.9f));
  EXPECT_TRUE(b.IsPressed());
  ui.PointerUp(0, {5, 5});
  ui.PointerDown(0, At(a.GetObject(), 0.1f));
  ui.PointerUp(0, At(b.GetObject(), 0.9f));
  EXPECT_EQ(n.a, 1);
  EXPECT_EQ(n.b, 1);
  EXPECT_FALSE(b.IsPressed());

  // A press on empty screen is not the UI's (the world gets it); a disabled button still
  // takes the press but does not click.
  EXPECT_FALSE(ui.PointerDown(0, {5, 5}));
  b.interactable = false;
  EXPECT_TRUE(ui.WouldTake(At(b.GetObject(), 0.9f)));
  Tap(At(b.GetObject(), 0.9f));
  EXPECT_EQ(n.b, 1);
}

TEST_F(UiFixture, TwoFingersPressTwoButtonsAtOnce) {
  Clicks n;
  Button& a = Make(root, "A", {-400, 0}, n.a);
  Button& b = Make(root, "B", {400, 0}, n.b);
  LayoutFor(1920, 1080);
  ui.PointerDown(1, At(a.GetObject()));
  ui.PointerDown(2, At(b.GetObject()));
  ui.PointerUp(2, At(b.GetObject()));
  ui.PointerUp(1, At(a.GetObject()));
  EXPECT_EQ(n.a, 1);
  EXPECT_EQ(n.b, 1);
}

TEST_F(UiFixture, AModalPanelBlocksEverythingUnderItAndOutsideIt) {
  Clicks n;
  Button& under = Make(root, "Under", {-600, 0}, n.a);
  Panel& modal = widgets::MakePanel(root, "Modal", true);
  Image& box = widgets::MakeFrame(modal.GetObject(), "Box", {400, 300});
  Button& ok = Make(box.GetObject(), "OK", {0, 0}, n.b);
  LayoutFor(1920, 1080);
  EXPECT_EQ(ui.TopModal(), &modal);
  Tap(At(under.GetObject()));
  EXPECT_EQ(n.a, 0);
  EXPECT_TRUE(ui.WouldTake({5, 5}));  // even empty screen: the world hears nothing
  Tap(At(ok.GetObject()));
  EXPECT_EQ(n.b, 1);
  modal.GetObject().SetActive(false);
  EXPECT_FALSE(ui.WouldTake({5, 5}));
  Tap(At(under.GetObject()));
  EXPECT_EQ(n.a, 1);
}

TEST_F(UiFixture, GroupsThatDoNotBlockAndMasksLetThePointerThrough) {
  Clicks n;
  Button& back = Make(root, "Back", {0, 0}, n.a);
  Image& glass = widgets::MakeImage(root, "Glass", "", {600, 600});
  glass.GetObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
  LayoutFor(1920, 1080);
  Tap(At(back.GetObject()));
  EXPECT_EQ(n.a, 1);

  // A button scrolled out of a list's window cannot be pressed where it would be drawn.
  ScrollRect& list = widgets::MakeScrollList(root, "List", {300, 200});
  RectOf(list.GetObject()).SetAnchoredPosition({700, 0});
  for (int i = 0; i < 6; ++i) Make(list.content->GetObject(), "Row", {0, 0}, n.b);
  LayoutFor(1920, 1080);
  Object& last = *list.content->GetObject().Children().back();
  EXPECT_EQ(ui.HitTest(At(last)), nullptr);
}

TEST_F(UiFixture, DraggingAListScrollsItWithoutClickingTheRowUnderTheFinger) {
  int clicks = 0;
  ScrollRect& list = widgets::MakeScrollList(root, "List", {300, 300}, 0);
  for (int i = 0; i < 10; ++i) Make(list.content->GetObject(), "Row", {0, 0}, clicks);
  LayoutFor(1920, 1080);
  Object& first = *list.content->GetObject().Children().front();
  const Vec2 p = At(first);
  ui.PointerDown(0, p);
  ui.PointerMove(0, p + Vec2{0, -150});  // up the screen: toward the end of the list
  ui.PointerUp(0, p + Vec2{0, -150});
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(list.content->AnchoredPosition().y, 150.0f, 0.01f);
  list.ScrollBy(10000);
  EXPECT_FLOAT_EQ(list.NormalizedPosition(), 1.0f);  // never past the end
  EXPECT_FLOAT_EQ(list.content->AnchoredPosition().y, 1000.0f - 300.0f);
  list.ScrollBy(-10000);
  EXPECT_FLOAT_EQ(list.NormalizedPosition(), 0.0f);
}

}  // namespace
