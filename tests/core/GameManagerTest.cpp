/*
 * Runs the real start scene through the version check, the autosave timer, map loading and a start
 * on an unreadable save store. A test prepares `config` or the data folder, calls Boot, then
 * advances the game until the awaited state shows. Published versions are judged against the
 * fixture's installed 1.2.0. Tests that leave update_base_url alone skip the check, and their game
 * has started by the time Boot returns.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "GameFixture.h"
#include "LocalVersionServer.h"
#include "core/GameManager.h"
#include "core/LoadSceneManager.h"
#include "creatures/Player.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "player/PlayerManager.h"
#include "quests/QuestDataManager.h"
#include "ui/GameUIManager.h"
#include "ui/TiShiManager.h"
#include "world/ChangJingManager.h"

namespace {

// Compared in full with the prompt's title, so a change to the game's wording must be made here
// too.
const char* kNeedNetwork = "需要网络";
const char* kUpdate = "更新游戏";

class VersionCheckTest : public GameFixture {};

// 1.1.9 counts as older than 1.2.0 because the second number decides before the third is looked
// at.
TEST_F(VersionCheckTest, EqualOrOlderPublishedVersionStartsTheServicesInOrder) {
  for (const char* published : {"1.2.0", "1.1.9"}) {
    // The raw string stops after the opening quote of the value and the last piece closes it,
    // giving {"BanBenID":"1.2.0"} on the first pass.
    LocalVersionServer server({{200, std::string(R"({"BanBenID":")") + published + "\"}"}});
    config.settings.update_base_url = server.BaseUrl();
    Boot();
    ASSERT_TRUE(RunUntil([&] { return Game().GameIsStart(); })) << published;
    EXPECT_TRUE(PlayerManager::Instance().IsInitialised());
    EXPECT_TRUE(QuestDataManager::Instance().IsInitialised());
    EXPECT_TRUE(UI().IsStartUIOpen());
    EXPECT_FALSE(TiShi().ModalBox().open);
    // The fixture is constructed once per test, not per pass, so the loop must clear the
    // singletons itself before the next Boot. It does so while this pass's server still exists.
    Reset();
  }
}

TEST_F(VersionCheckTest, NewerPublishedVersionShowsTheUpdatePromptForGood) {
  LocalVersionServer server({{200, R"({"BanBenID":"1.2.1"})"}});
  config.settings.update_base_url = server.BaseUrl();
  Boot();
  ASSERT_TRUE(RunUntil([&] { return TiShi().ModalBox().open; }));
  EXPECT_EQ(TiShi().ModalBox().title, kUpdate);
  EXPECT_EQ(TiShi().ModalBox().content, "作者很快就又加了新内容了，快去更新。");
  EXPECT_EQ(TiShi().ModalBox().rightLabel, "更新");
  TiShi().OnClick_R();  // opens the (empty, refused) store page and leaves the prompt up
  // One second of game time, in which a prompt that wrongly closed or a game that wrongly started
  // would show.
  StepFrames(Runtime(), 60);
  EXPECT_TRUE(TiShi().ModalBox().open);
  EXPECT_FALSE(Game().GameIsStart());
}

TEST_F(VersionCheckTest, UnusableRepliesShowTheNetworkPrompt) {
  // The first two replies carry an acceptable version, so only their status can cause the refusal.
  // The last two have a good status, but one is not JSON and the other's version is not made of
  // plain numbers.
  const LocalVersionServer::Reply replies[] = {{500, R"({"BanBenID":"1.2.0"})"},
                                               {404, R"({"BanBenID":"1.2.0"})"},
                                               {200, "<html>maintenance</html>"},
                                               {200, R"({"BanBenID":"v1.2"})"}};
  for (const auto& reply : replies) {
    SCOPED_TRACE(reply.body);
    LocalVersionServer server({reply});
    config.settings.update_base_url = server.BaseUrl();
    Boot();
    ASSERT_TRUE(RunUntil([&] { return TiShi().ModalBox().open; }));
    EXPECT_EQ(TiShi().ModalBox().title, kNeedNetwork);
    EXPECT_EQ(TiShi().ModalBox().content, "您的网络不稳定，请链接网络后重新尝试。");
    EXPECT_EQ(TiShi().ModalBox().rightLabel, "重新尝试");
    EXPECT_FALSE(Game().GameIsStart());
    Reset();
  }
}

TEST_F(VersionCheckTest, RefusedConnectionShowsTheNetworkPrompt) {
  // A socket bound but not listening refuses connections.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, which makes the system pick a free one at bind; getsockname then reads
  // back which it was.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  config.settings.update_base_url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port));

  Boot();
  EXPECT_TRUE(RunUntil([&] { return TiShi().ModalBox().open; }));
  EXPECT_EQ(TiShi().ModalBox().title, kNeedNetwork);
  EXPECT_FALSE(Game().GameIsStart());
  // Closed only now: while the socket stays bound, no other program can take the port and answer
  // in its place.
  close(fd);
}

TEST_F(VersionCheckTest, RetryClosesThePromptAndAsksAgain) {
  // One reply per request, in this order: the start and the first retry fail, the second retry
  // succeeds.
  LocalVersionServer server({{500, ""}, {500, ""}, {200, R"({"BanBenID":"1.2.0"})"}});
  config.settings.update_base_url = server.BaseUrl();
  Boot();
  ASSERT_TRUE(RunUntil([&] { return TiShi().ModalBox().open; }));

  TiShi().OnClick_R();  // second request fails too: the prompt comes back
  // Checked before any frame runs. The prompt closes at once, so the wait below can only end on a
  // new one.
  EXPECT_FALSE(TiShi().ModalBox().open);
  ASSERT_TRUE(RunUntil([&] { return TiShi().ModalBox().open; }));
  // The exact count shows that a press sends one request, not several.
  EXPECT_EQ(server.Requests(), 2);
  EXPECT_EQ(TiShi().ModalBox().title, kNeedNetwork);

  TiShi().OnClick_R();
  ASSERT_TRUE(RunUntil([&] { return Game().GameIsStart(); }));
  EXPECT_EQ(server.Requests(), 3);
  EXPECT_FALSE(TiShi().ModalBox().open);
}

TEST_F(VersionCheckTest, NoUpdateServerSkipsTheCheck) {
  Boot();
  // There is no waiting here: the single frame that Boot runs must be enough.
  EXPECT_TRUE(Game().GameIsStart());
  EXPECT_TRUE(UI().IsStartUIOpen());
}

class AutosaveTest : public GameFixture {};

// The clock stands near 59.5 s with no save, then near 60.5 s with one. Time() is then about 0.5,
// which shows that it restarted, and another 60 s brings the second save.
TEST_F(AutosaveTest, SavesEverySixtySecondsWhileTheStartScreensShow) {
  Boot();
  ASSERT_TRUE(Game().GameIsStart());
  Runtime().Advance(59.5);
  EXPECT_EQ(Game().AutosaveCount(), 0);
  Runtime().Advance(1.0);
  EXPECT_EQ(Game().AutosaveCount(), 1);
  EXPECT_LT(Game().Time(), 1.5f);
  Runtime().Advance(60.0);
  EXPECT_EQ(Game().AutosaveCount(), 2);
}

TEST_F(AutosaveTest, NothingIsSavedBeforeTheServicesStart) {
  LocalVersionServer server({{500, ""}});
  config.settings.update_base_url = server.BaseUrl();
  Boot();
  // Long enough for two autosaves if the timer ran, but the failed version check keeps the
  // services from starting.
  Runtime().Advance(130.0);
  EXPECT_FALSE(Game().GameIsStart());
  EXPECT_EQ(Game().AutosaveCount(), 0);
}

class MapLoadTest : public GameFixture {};

TEST_F(MapLoadTest, ProgressRisesAndReachesOneExactlyOnce) {
  Boot();
  std::vector<float> seen;
  auto record = [&](float f) { seen.push_back(f); };
  LoadSceneManager& loader = *LoadSceneManager::Instance();
  loader.LoadScene("Map0", record);
  ASSERT_TRUE(RunUntil([&] { return !loader.IsLoading(); }));
  StepFrames(Runtime(), 30);  // nothing more arrives after the 1

  // Makes back() valid below and requires at least one report before the final 1.
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), 1.0f), 1);
  EXPECT_EQ(seen.back(), 1.0f);
  // Equal neighbours are allowed, so 0, 0.5, 0.5, 1 would pass; a step back would not.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(loader.DangQianSceneName(), "Map0");
}

TEST_F(MapLoadTest, TheNextLoadUnloadsThePreviousMapAndItsObjects) {
  Boot();
  Game().LoadMap("Map0", 0);
  ASSERT_TRUE(RunUntil([&] { return !LoadSceneManager::Instance()->IsLoading(); }));
  // The Ref does not keep the object alive, so it can tell later whether the old map's objects
  // were really destroyed.
  engine::Ref<ChangJingManager> town(ChangJingManager::Instance());
  ASSERT_TRUE(town.IsAlive());
  EXPECT_EQ(town->EnteredCount(), 1);
  EXPECT_EQ(Runtime().LoadedScenes().size(), 2u);  // start scene + the town

  Game().LoadMap("Map1", 0);
  // No frame has run since LoadMap, so the hiding and the loading screen must come from the call
  // itself.
  EXPECT_FALSE(Game().PlayerObject->ActiveSelf());  // hidden while loading
  EXPECT_TRUE(UI().IsLoadingOpen());
  ASSERT_TRUE(RunUntil([&] { return !LoadSceneManager::Instance()->IsLoading(); }));

  EXPECT_FALSE(town.IsAlive());
  // Still two: the start scene stays and Map1 has taken the town's place.
  EXPECT_EQ(Runtime().LoadedScenes().size(), 2u);
  EXPECT_EQ(Runtime().LoadedScenes().back()->Name(), "Map1");
  EXPECT_TRUE(Game().PlayerObject->ActiveSelf());
  EXPECT_FALSE(UI().IsLoadingOpen());
  EXPECT_TRUE(UI().IsPlayerUIOpen());
  EXPECT_EQ(Player::Instance()->InitCount(), 2);  // once per load
}

TEST_F(MapLoadTest, AMapNameOutsideTheMapTableIsRefused) {
  Boot();
  // A map is loaded first so that there is a visible character which a refused load could wrongly
  // hide.
  Game().LoadMap("Map0", 0);
  ASSERT_TRUE(RunUntil([&] { return !LoadSceneManager::Instance()->IsLoading(); }));
  Game().LoadMap("../../etc/passwd", 0);
  EXPECT_FALSE(LoadSceneManager::Instance()->IsLoading());
  EXPECT_TRUE(Game().PlayerObject->ActiveSelf());  // not hidden for a load that never starts
}

}  // namespace

namespace {

class SaveStoreStartTest : public GameFixture {};

TEST_F(SaveStoreStartTest, AnUnreadableStoreIsKeptAsideAndThePlayerIsTold) {
  const std::string garbage = "this is not a save store, but it is somebody's file";
  // Written before Boot, because the store is opened as the game starts.
  testsupport::WriteFile(dataDir.Path() / "save.db", garbage);

  Boot();

  EXPECT_TRUE(Game().GameIsStart());
  EXPECT_NE(TiShi().ModalBox().content.find("存档无法读取"), std::string::npos);
  int keptAside = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path())) {
    const std::string name = entry.path().filename().string();
    // rfind with position 0 tests for a prefix. Names with -wal or -shm are SQLite's side files,
    // which don't hold the original text and must not be counted.
    if (name.rfind("save.db.unreadable-", 0) == 0 && name.find("-wal") == std::string::npos &&
        name.find("-shm") == std::string::npos) {
      EXPECT_EQ(testsupport::ReadFile(entry.path()), garbage);
      ++keptAside;
    }
  }
  // Exactly one copy, with its bytes unchanged, so the player's file is neither lost nor
  // duplicated.
  EXPECT_EQ(keptAside, 1);
}

}  // namespace
