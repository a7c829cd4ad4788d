/*
 * Checks canvas scaling, anchored placement, layout groups and draw order on laid-out rectangles.
 * The tests build a small tree under the fixture's canvas, call a layout for a window size and
 * then read world rectangles, which are in pixels with y pointing up. A changed text or size shows
 * up there after the next layout, so the order is build, lay out, read. Many tests use a 1920x1080
 * window, where one canvas unit is one pixel and the expected numbers can be read directly.
 */
#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

// One row of the parameter table: the window in pixels, the user's scale factor and the canvas
// metrics expected from them.
struct Screen {
  float w, h, uiScale;
  float scale;  // pixels per canvas unit
  Vec2 canvas;  // canvas size in units
};

class LayoutArithmetic : public UiFixture, public ::testing::WithParamInterface<Screen> {};

TEST_P(LayoutArithmetic, CanvasScalesAndPinsPanelsAtThreeResolutionsAndTwoUiScales) {
  const Screen s = GetParam();
  ui.SetUiScale(s.uiScale);
  // A centred 700x600 box and a 120x80 button pinned 20 units inside the top-right corner.
  Object& box = widgets::Node(root, "Box", {700, 600});
  Object& corner = widgets::Node(root, "Corner", {120, 80});
  // Anchor and pivot are both the top-right corner, and y points up, so the negative offset moves
  // the button inwards.
  RectOf(corner).Place({1, 1}, {1, 1}, {-20, -20}, {120, 80});
  Object& fill = widgets::Node(box, "Fill");
  // The margins are given as left 10, right 30, top 40 and bottom 20, as the checks on f below
  // show.
  RectOf(fill).Stretch({10, 30, 40, 20});
  LayoutFor(s.w, s.h);

  EXPECT_NEAR(canvas.Metrics().scale, s.scale, 1e-4f);
  EXPECT_NEAR(canvas.Metrics().size.x, s.canvas.x, 0.01f);
  EXPECT_NEAR(canvas.Metrics().size.y, s.canvas.y, 0.01f);
  const Rect& b = RectOf(box).WorldRect();
  EXPECT_NEAR(b.w, 700 * s.scale, 0.01f);
  EXPECT_NEAR(b.Center().x, s.w / 2, 0.01f);
  EXPECT_NEAR(b.Center().y, s.h / 2, 0.01f);
  const Rect& c = RectOf(corner).WorldRect();
  EXPECT_NEAR(c.XMax(), s.w - 20 * s.scale, 0.01f);
  EXPECT_NEAR(c.YMax(), s.h - 20 * s.scale, 0.01f);
  EXPECT_NEAR(c.h, 80 * s.scale, 0.01f);
  const Rect& f = RectOf(fill).WorldRect();
  EXPECT_NEAR(f.x, b.x + 10 * s.scale, 0.01f);
  EXPECT_NEAR(f.XMax(), b.XMax() - 30 * s.scale, 0.01f);
  EXPECT_NEAR(f.YMax(), b.YMax() - 40 * s.scale, 0.01f);
  EXPECT_NEAR(f.y, b.y + 20 * s.scale, 0.01f);
  // Every pinned box stays on screen.
  EXPECT_GE(b.x, 0.0f);
  EXPECT_GE(c.x, 0.0f);
  EXPECT_GE(b.y, 0.0f);
}

// The scale is the smaller of width / 1920 and height / 1080, times the UI scale, and the canvas
// is the window divided by it. For 1280x720 at 0.75 that is 0.6667 x 0.75 = 0.5, so 2560 x 1440
// units. For 1024x768 the width decides with 0.5333, and the canvas grows in height to 1440.
INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutArithmetic,
    ::testing::Values(Screen{1280, 720, 1.0f, 1280 / 1920.0f, {1920, 1080}},
                      Screen{1280, 720, 0.75f, 0.5f, {2560, 1440}},
                      Screen{2400, 1080, 1.0f, 1.0f, {2400, 1080}},
                      Screen{2400, 1080, 1.5f, 1.5f, {1600, 720}},
                      Screen{1024, 768, 1.0f, 1024 / 1920.0f, {1920, 1440}},
                      Screen{1024, 768, 1.5f, 1.5f * 1024 / 1920.0f, {1280, 960}}));

TEST_F(UiFixture, SafeAreaInsetsTheCanvasAndUiScaleIsClamped) {
  ui.SetSafeArea({90, 90, 0, 40});  // a phone's notch on both sides, a bar at the bottom
  Object& corner = widgets::Node(root, "Corner", {100, 100});
  // Pinned to the bottom-left without an offset, the box lands right on the inset corner, whatever
  // the canvas scale is.
  RectOf(corner).Place({0, 0}, {0, 0}, {0, 0}, {100, 100});
  LayoutFor(2400, 1080);
  EXPECT_FLOAT_EQ(RectOf(corner).WorldRect().x, 90.0f);
  EXPECT_FLOAT_EQ(RectOf(corner).WorldRect().y, 40.0f);
  ui.SetUiScale(3.0f);
  EXPECT_FLOAT_EQ(ui.UiScale(), UiSystem::kMaxUiScale);
  ui.SetUiScale(0.1f);
  EXPECT_FLOAT_EQ(ui.UiScale(), UiSystem::kMinUiScale);
}

TEST_F(UiFixture, ScaleAndAnimationPoseApplyAroundThePivot) {
  Object& box = widgets::Node(root, "Box", {200, 100});
  box.SetLocalScale({2, 2});
  RectOf(box).AnimPose().offset = {50, 0};
  RectOf(box).AnimPose().alpha = 0.5f;
  LayoutFor(1920, 1080);
  const Rect& r = RectOf(box).WorldRect();
  EXPECT_FLOAT_EQ(r.w, 400.0f);
  // The pose offset moves the centre by 50 and not by 100, so the box's own scale of 2 does not
  // enlarge it.
  EXPECT_FLOAT_EQ(r.Center().x, 960.0f + 50.0f);
  EXPECT_FLOAT_EQ(RectOf(box).Alpha(), 0.5f);
}

TEST_F(UiFixture, VerticalGroupWithFitterStacksRowsAndGrowsWithThem) {
  Object& column = widgets::Node(root, "Column", {300, 10});
  // Pinned by its top-left corner, the column keeps its top edge at 1080 and grows downwards when
  // the fitter changes its height.
  RectOf(column).Place({0, 1}, {0, 1}, {0, 0}, {300, 10});
  auto* group = column.AddComponent<VerticalLayoutGroup>();
  group->padding = {10, 10, 20, 20};
  group->spacing = 5;
  group->expandCrossAxis = true;
  column.AddComponent<ContentSizeFitter>();
  for (float h : {40.0f, 60.0f, 30.0f}) widgets::Node(column, "Row", {50, h});
  Object& hidden = widgets::Node(column, "Hidden", {50, 500});
  hidden.SetActive(false);  // inactive rows take no room
  LayoutFor(1920, 1080);
  EXPECT_FLOAT_EQ(RectOf(column).Size().y, 20 + 40 + 5 + 60 + 5 + 30 + 20);
  const auto& rows = column.Children();
  EXPECT_FLOAT_EQ(RectOf(*rows[0]).WorldRect().YMax(), 1080 - 20);
  EXPECT_FLOAT_EQ(RectOf(*rows[1]).WorldRect().YMax(), 1080 - 20 - 40 - 5);
  // The rows were made 50 wide; expanding across the column gives them 300 - 10 - 10 = 280.
  EXPECT_FLOAT_EQ(RectOf(*rows[2]).WorldRect().w, 280.0f);
  EXPECT_FLOAT_EQ(RectOf(*rows[2]).WorldRect().x, 10.0f);
}

TEST_F(UiFixture, GridFillsRowsLeftToRightAndAFittedTextGrowsItsRow) {
  Object& grid = widgets::Node(root, "Grid", {330, 10});
  RectOf(grid).Place({0, 1}, {0, 1}, {0, 0}, {330, 10});
  auto* g = grid.AddComponent<GridLayoutGroup>();
  g->cellSize = {100, 100};
  g->cellSpacing = {10, 10};
  grid.AddComponent<ContentSizeFitter>();
  for (int i = 0; i < 7; ++i) widgets::Node(grid, "Cell");
  LayoutFor(1920, 1080);
  // Three cells with two gaps need 320 of the 330 units and a fourth would need 430, so seven
  // cells take three rows.
  EXPECT_EQ(g->ColumnCount(), 3);
  EXPECT_FLOAT_EQ(RectOf(grid).Size().y, 3 * 100 + 2 * 10);
  // Index 5 is the third cell of the second row: x = 2 x (100 + 10) = 220, and its top is one cell
  // and one gap below the grid's top.
  const Rect& sixth = RectOf(*grid.Children()[5]).WorldRect();
  EXPECT_FLOAT_EQ(sixth.x, 220.0f);
  EXPECT_FLOAT_EQ(sixth.YMax(), 1080.0f - 110.0f);

  // A wrapped text under a column of controlled height: the row is as tall as its lines.
  Object& column = widgets::Node(root, "Column", {200, 10});
  auto* v = column.AddComponent<VerticalLayoutGroup>();
  // Lets the group set the text's height from its wrapped lines in place of the 10 it was created
  // with.
  v->controlChildHeight = true;
  column.AddComponent<ContentSizeFitter>();
  Text& t = widgets::MakeText(column, "Line", "one two three four five six", 20, {200, 10});
  LayoutFor(1920, 1080);
  // Copied as a number before the text changes, because the next layout gives the same rectangle a
  // new size.
  const float h1 = RectOf(t.GetObject()).Size().y;
  t.SetText("one");
  Relayout();
  EXPECT_GT(h1, RectOf(t.GetObject()).Size().y * 1.5f);
  EXPECT_FLOAT_EQ(RectOf(column).Size().y, RectOf(t.GetObject()).Size().y);
}

TEST_F(UiFixture, DrawListFollowsSiblingOrderAndSkipsHiddenAndTransparent) {
  widgets::MakeImage(root, "Back", "UI/A", {100, 100});
  Image& hidden = widgets::MakeImage(root, "Hidden", "UI/B", {100, 100});
  hidden.GetObject().SetActive(false);
  Image& faded = widgets::MakeImage(root, "Faded", "UI/C", {100, 100});
  // Alpha 0 on the group takes the image out of the draw list, although its object stays active.
  faded.GetObject().AddComponent<CanvasGroup>()->alpha = 0.0f;
  Image& front = widgets::MakeImage(root, "Front", "UI/D", {100, 100});
  widgets::MakeImage(front.GetObject(), "Child", "UI/E", {10, 10});
  // A second canvas with a higher sort order draws after, whatever order they were made in.
  Canvas& top = widgets::MakeCanvas(rt.StartScene(), "Top", 5);
  widgets::MakeImage(top.GetObject(), "Over", "UI/F", {10, 10});
  Canvas& low = widgets::MakeCanvas(rt.StartScene(), "Low", -1);
  widgets::MakeImage(low.GetObject(), "Under", "UI/G", {10, 10});
  LayoutFor(1920, 1080);
  DrawList list;
  ui.BuildDrawList(list);
  std::string order;
  // The last letter of each image path identifies its command.
  for (const DrawCmd& c : list) order += c.path.back();
  // G is on the canvas with order -1, A, D and E are on the one with order 0, and F is on the one
  // with order 5. E follows its parent D; B is inactive and C is fully transparent, so both are
  // missing.
  EXPECT_EQ(order, "GADEF");
}

}  // namespace
