/*
 * Builds a map scene through the engine's loader and checks what stands in it afterwards: the
 * manager's lists, the walls for rays and paths, and the result for an unreadable file. Both tests
 * go through Load, which registers the build steps and then drives the runtime frame by frame
 * until the operation is done. The outcome is read from ChangJingManager::Instance(), so Load has
 * to run first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "WorldFixture.h"
#include "creatures/NPC.h"
#include "engine/Log.h"
#include "engine/pathfinding/PathFinder.h"
#include "engine/physics/Physics2D.h"
#include "engine/SceneLoader.h"
#include "support/TestSupport.h"
#include "world/ChangJingManager.h"
#include "world/ChuaXinDian.h"
#include "world/MapScenes.h"

namespace {

class MapSceneTest : public WorldTest {
 protected:
  // Loads `file` as the map scene "Map0" and returns the progress seen, frame by frame.
  std::vector<float> Load(const std::filesystem::path& file) {
    // The path is captured by value because the registration stays in the loader after this call
    // returns.
    rt.Loader().Register("Map0",
                         [file](engine::SceneBuild& b) { AddMapBuildSteps(b, file, "Map0"); });
    engine::SceneOperationHandle op = rt.Loader().LoadAdditiveAsync("Map0");
    std::vector<float> seen;
    // The limit of 50 frames turns a load that never finishes into a failed check instead of a
    // hang.
    while (!op->IsDone() && seen.size() < 50) {
      rt.Frame(1.0f / 60.0f);
      seen.push_back(op->Progress());
    }
    rt.Frame(1.0f / 60.0f);  // the markers start
    return seen;
  }
};

TEST_F(MapSceneTest, TheFixtureMapLoadsInStepsWithWallsGridMarkersAndNPCs) {
  const auto progress = Load(testsupport::FixtureContent() / "maps" / "Map0.tmj");
  ASSERT_GE(progress.size(), 3u);
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i], progress[i - 1]);
  EXPECT_EQ(progress.back(), 1.0f);

  ChangJingManager* map = ChangJingManager::Instance();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->ChangJingIDValue(), "Map0");
  EXPECT_EQ(map->GuaiWuPoints().size(), 5u);
  EXPECT_EQ(map->PlayerPoints().size(), 2u);
  EXPECT_EQ(map->KuangShiPoints().size(), 1u);
  EXPECT_EQ(map->AllNPC().size(), 2u);

  // The middle wall (x 256..288) blocks a ray along the bottom and the path goes round it.
  const uint32_t zuDang = engine::Physics2D::GetMask({"ZuDang"});
  // At y 60 the ray runs through row 1 and could reach x 400, so only the wall at 8 * 32 = 256
  // stops it early.
  auto hit = engine::Physics2D::Of(rt).Raycast({100, 60}, {1, 0}, 300, zuDang);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.x, 256.0f, 0.5f);
  std::optional<engine::PathResult> path;
  engine::PathFinder::Of(rt).StartPath({100, 60}, {400, 60}, 10,
                                       [&](const engine::PathResult& r) { path = r; });
  rt.Frame(1.0f / 60.0f);
  ASSERT_TRUE(path);
  ASSERT_FALSE(path->error) << path->errorLog;
  float top = 0;
  for (auto p : path->vectorPath) top = std::max(top, p.y);
  EXPECT_GT(top, 224.0f);  // over the wall's top end
}

TEST_F(MapSceneTest, ABrokenFileGivesAnEmptyMapAndErrorsNotACrash) {
  testsupport::TempDir dir;
  testsupport::WriteFile(dir.Path() / "Map0.tmj", "{ \"width\": ");
  std::vector<std::string> errors;
  const int sub = engine::Log::Subscribe([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  Load(dir.Path() / "Map0.tmj");
  // Done before the first ASSERT, which could return early and leave the log calling a lambda that
  // refers to a destroyed vector.
  engine::Log::Unsubscribe(sub);
  ASSERT_NE(ChangJingManager::Instance(), nullptr);
  EXPECT_TRUE(ChangJingManager::Instance()->GuaiWuPoints().empty());
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("Map0.tmj:0:map: line 1: not valid JSON"), std::string::npos)
      << errors.front();
}

}  // namespace
