// Layout and draw-list building of a canvas with 300 widgets (a full inventory page: 60 cells
// of frame, icon, count, lock and glow), and a relayout after the window changed size.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widgets.h"

namespace {

using namespace engine::ui;

// One page with its own runtime, so benchmarks share no layout state. The member order matters:
// `ui` is taken from `rt` and must be initialised after it.
struct InventoryPage {
  engine::Runtime rt;
  UiSystem& ui = UiSystem::Of(rt);
  DrawList list;
  // Counted by hand in the constructor: 3 + 60 * 5 = 303, leaving out the canvas and the list's
  // content object. Adjust it when adding widgets.
  int widgets = 0;

  InventoryPage() {
    Canvas& canvas = widgets::MakeCanvas(rt.StartScene(), "UI", 0);
    Image& frame = widgets::MakeFrame(canvas.GetObject(), "BeiBao", {1500, 900});
    Text& title = widgets::MakeText(frame.GetObject(), "Title", "<color=#ffd600>背包</color> Bag",
                                    44, {600, 70});
    RectOf(title.GetObject()).Place({0.5f, 1}, {0.5f, 1}, {0, -20}, {600, 70});
    ScrollRect& grid = widgets::MakeScrollList(frame.GetObject(), "Cells", {1400, 760});
    RectOf(grid.GetObject()).SetAnchoredPosition({0, -40});
    engine::Object& content = grid.content->GetObject();
    // The list's content comes with a vertical layout; it is switched off so that the grid alone
    // places the cells.
    content.GetComponent<VerticalLayoutGroup>()->SetEnabled(false);
    auto* cells = content.AddComponent<GridLayoutGroup>();
    // Ten columns take 10 * 120 + 9 * 12 = 1308 of the 1400 width; six rows take 6 * 120 + 5 * 12
    // = 780, a little more than the list's 760.
    cells->cellSize = {120, 120};
    cells->cellSpacing = {12, 12};
    cells->columns = 10;
    widgets += 3;
    for (int i = 0; i < 60; ++i) {
      Image& cell = widgets::MakeFrame(content, "Cell", {120, 120}, Skin::kSlot);
      widgets::MakeImage(cell.GetObject(), "Glow", Skin::kGlow, {120, 120});
      widgets::MakeImage(cell.GetObject(), "Icon", "ItemIcons/ItemIcon_" + std::to_string(1001 + i),
                         {96, 96});
      Text& count =
          widgets::MakeText(cell.GetObject(), "Count", std::to_string(i % 20 + 1), 24, {100, 30});
      RectOf(count.GetObject()).Place({1, 0}, {1, 0}, {-6, 4}, {100, 30});
      count.alignment = TextAnchor::LowerRight;
      widgets::MakeImage(cell.GetObject(), "Lock", Skin::kLock, {30, 34});
      widgets += 5;
    }
  }
  // Layout comes first because the draw list is built from the rectangles it sets.
  void Frame(float w, float h) {
    ui.Layout(w, h);
    ui.BuildDrawList(list);
  }
};

void BM_LayoutAndDrawList300Widgets(benchmark::State& state) {
  InventoryPage page;
  // The first layout is done untimed, so the loop measures frames whose size has not changed.
  page.Frame(1280, 720);
  for (auto _ : state) {
    page.Frame(1280, 720);
    benchmark::DoNotOptimize(page.list.data());
  }
  state.counters["widgets"] = page.widgets;
  state.counters["commands"] = static_cast<double>(page.list.size());
}
BENCHMARK(BM_LayoutAndDrawList300Widgets)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RelayoutAfterResize300Widgets(benchmark::State& state) {
  InventoryPage page;
  // Flipped before use, so the first timed frame is 2400 x 1080, and it includes the page's first
  // layout. The two sizes also differ in aspect ratio, 20:9 against 16:9.
  bool wide = false;
  for (auto _ : state) {
    // Each frame a new window size: every rectangle and every text's lines are made again.
    wide = !wide;
    page.Frame(wide ? 2400.0f : 1280.0f, wide ? 1080.0f : 720.0f);
    benchmark::DoNotOptimize(page.list.data());
  }
}
BENCHMARK(BM_RelayoutAfterResize300Widgets)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
