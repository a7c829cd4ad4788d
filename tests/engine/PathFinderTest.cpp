#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "EngineTest.h"
#include "engine/pathfinding/NavGrid.h"
#include "engine/pathfinding/PathFinder.h"

namespace engine {
namespace {

// A 20 x 20 grid of 10-unit cells with a wall at x = 10 from y = 0 to 16 (a gap above it),
// and a walled-in pocket at cells (2..4, 15..17) around cell (3, 16).
std::shared_ptr<NavGrid> TestGrid() {
  auto g = std::make_shared<NavGrid>(20, 20, 10.0f);
  for (int y = 0; y <= 16; ++y) g->SetBlocked(10, y, true);
  for (int x = 2; x <= 4; ++x) {
    g->SetBlocked(x, 15, true);
    g->SetBlocked(x, 17, true);
  }
  g->SetBlocked(2, 16, true);
  g->SetBlocked(4, 16, true);
  g->Bake();
  return g;
}

class PathFinderTest : public EngineTest {
 protected:
  PathFinderTest() { finder.SetGrid(TestGrid()); }
  // Requests a path and runs frames until it is answered.
  std::optional<PathResult> Ask(Vec2 from, Vec2 to, float radius, int* frames = nullptr) {
    std::optional<PathResult> answer;
    finder.StartPath(from, to, radius, [&](const PathResult& r) { answer = r; });
    int n = 0;
    while (!answer && n < 100) {
      rt.Frame(1.0f / 60.0f);
      ++n;
    }
    if (frames) *frames = n;
    return answer;
  }
  PathFinder& finder = PathFinder::Of(rt);
};

// Every straight leg of the path keeps at least `radius` from the wall's cells.
void ExpectOffWall(const std::vector<Vec2>& path, float radius) {
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    for (int s = 0; s <= 50; ++s) {
      const Vec2 p = Vec2::Lerp(path[i], path[i + 1], s / 50.0f);
      if (p.y < 170.0f + radius) {
        const bool clear = p.x <= 100.0f - radius || p.x >= 110.0f + radius;
        EXPECT_TRUE(clear) << "leg " << i << " passes (" << p.x << ", " << p.y << ")";
      }
    }
  }
}

TEST_F(PathFinderTest, GoesAroundTheWallInALaterFrame) {
  int frames = 0;
  auto r = Ask({50, 50}, {150, 50}, 4.0f, &frames);
  ASSERT_TRUE(r);
  EXPECT_GE(frames, 1);  // never inside the asking frame
  ASSERT_FALSE(r->error) << r->errorLog;
  const auto& path = r->vectorPath;
  ASSERT_GE(path.size(), 3u);
  EXPECT_EQ(path.front(), Vec2(50, 50));
  EXPECT_EQ(path.back(), Vec2(150, 50));
  float highest = 0.0f;
  for (Vec2 p : path) highest = std::max(highest, p.y);
  EXPECT_GT(highest, 170.0f);  // over the top of the wall
  ExpectOffWall(path, 4.0f);
  // Smoothed: far fewer way points than the cells walked.
  EXPECT_LE(path.size(), 6u);
}

TEST_F(PathFinderTest, UnreachableOrBlockedGoalsAreErrors) {
  struct Case {
    const char* name;
    Vec2 to;
  } cases[] = {
      {"walled-in pocket", {35, 165}},
      {"inside the wall", {105, 50}},
      {"outside the grid", {500, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = Ask({50, 50}, c.to, 4.0f);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->error);
    EXPECT_TRUE(r->vectorPath.empty());
  }
}

TEST_F(PathFinderTest, ABodyTooWideForTheGapFindsNoWay) {
  // The gap above the wall is 3 cells (30 units) high: room for radius 12, not for 16.
  auto narrow = Ask({50, 50}, {150, 50}, 12.0f);
  ASSERT_TRUE(narrow);
  EXPECT_FALSE(narrow->error);
  ExpectOffWall(narrow->vectorPath, 12.0f);
  auto wide = Ask({50, 50}, {150, 50}, 16.0f);
  ASSERT_TRUE(wide);
  EXPECT_TRUE(wide->error);
}

TEST_F(PathFinderTest, ABurstIsSpreadOverFramesAndDeadOwnersAreDropped) {
  finder.SetCellBudget(50);  // about one search per frame on this grid
  int answered = 0;
  auto owner = std::make_shared<LifeToken>();
  finder.StartPath(
      {50, 50}, {150, 50}, 0, [&](const PathResult&) { ++answered; }, owner);
  for (int i = 0; i < 9; ++i) {
    finder.StartPath({50, 50}, {150, 50}, 0, [&](const PathResult&) { ++answered; });
  }
  owner->alive = false;  // the first asker went away
  rt.Frame(1.0f / 60.0f);
  EXPECT_LT(answered, 9);
  for (int i = 0; i < 100 && finder.Pending() > 0; ++i) rt.Frame(1.0f / 60.0f);
  EXPECT_EQ(answered, 9);
}

// The search arrays are kept from one search to the next: nothing of an earlier search (a
// failed one, one cut short, a direct one run in the middle of a queued one) may leak into
// the next answer.
TEST_F(PathFinderTest, SearchesOneAfterAnotherAnswerAsAFreshFinderDoes) {
  Runtime fresh;
  PathFinder& reference = PathFinder::Of(fresh);
  reference.SetGrid(TestGrid());
  const std::pair<Vec2, Vec2> trips[] = {{{50, 50}, {150, 50}},  {{30, 160}, {150, 50}},
                                         {{150, 150}, {50, 20}}, {{50, 50}, {150, 50}},
                                         {{190, 10}, {10, 190}}, {{150, 50}, {30, 160}}};
  finder.SetCellBudget(20);  // queued searches run over several frames
  for (const auto& [from, to] : trips) {
    std::optional<PathResult> queued;
    finder.StartPath(from, to, 5.0f, [&](const PathResult& r) { queued = r; });
    rt.Frame(1.0f / 60.0f);
    const PathResult direct = finder.FindPath(to, from, 5.0f);  // while the queued one waits
    for (int i = 0; i < 200 && !queued; ++i) rt.Frame(1.0f / 60.0f);
    ASSERT_TRUE(queued);
    const PathResult want = reference.FindPath(from, to, 5.0f);
    EXPECT_EQ(queued->error, want.error);
    EXPECT_EQ(queued->vectorPath, want.vectorPath);
    const PathResult wantBack = reference.FindPath(to, from, 5.0f);
    EXPECT_EQ(direct.error, wantBack.error);
    EXPECT_EQ(direct.vectorPath, wantBack.vectorPath);
  }
}

TEST_F(PathFinderTest, AMapChangeAnswersWaitingRequestsWithAnError) {
  std::optional<PathResult> answer;
  finder.StartPath({50, 50}, {150, 50}, 0, [&](const PathResult& r) { answer = r; });
  finder.SetGrid(std::make_shared<NavGrid>(5, 5, 10.0f));
  rt.Frame(1.0f / 60.0f);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->error);
}

}  // namespace
}  // namespace engine
