/*
 * Boots the game, asks it to load the town at spawn point 1 and steps until ChangJingManager
 * counts one entry. The points the manager registered, the log line written on entry and the
 * character's position must then agree with each other. The log subscription opens before the load
 * so that the line is not missed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "support/TestSupport.h"
#include "world/ChangJingManager.h"
#include "world/MapScenes.h"

namespace {

// The real start scene on the fixture content, whose town is a small real map.
class MapEntryTest : public GameFixture {};

TEST_F(MapEntryTest, LoadMapEntersTheTownAndReportsWhatItRegistered) {
  std::vector<std::string> lines;
  const int sub = engine::Log::Subscribe([&](engine::LogLevel, std::string_view line) {
    if (line.find("entered map") != std::string_view::npos) lines.emplace_back(line);
  });
  ASSERT_TRUE(BootToStart());
  Game().LoadMap("Map0", 1);
  // Instance() can still be null while the map loads, so it is tested before the count is read.
  ASSERT_TRUE(RunUntil([] {
    return ChangJingManager::Instance() && ChangJingManager::Instance()->EnteredCount() == 1;
  }));
  engine::Log::Unsubscribe(sub);

  ChangJingManager& map = *ChangJingManager::Instance();
  EXPECT_EQ(map.GuaiWuPoints().size(), 5u);
  EXPECT_EQ(map.PlayerPoints().size(), 2u);
  EXPECT_EQ(map.AllNPC().size(), 2u);
  // Exactly one line, so entering once must not be reported twice; the assert also guards the
  // lines[0] reads below.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("entered map Map0"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("5 monster"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("2 character spawn points, 2 NPCs, 1 teleport points"), std::string::npos)
      << lines[0];
  // The character stands on spawn point 1 of the town.
  engine::Object* player = Game().PlayerObject.Get();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->Position(), map.GetPlayerV3(1));
  EXPECT_TRUE(player->ActiveSelf());
}

}  // namespace
