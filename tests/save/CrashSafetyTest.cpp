#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "SaveFixtures.h"
#include "SaveTestSupport.h"

extern char** environ;

namespace {

using savefixtures::StoreFolder;

struct Child {
  pid_t pid = -1;
  int out = -1;  // read end of the child's stdout
};

Child Spawn(const std::filesystem::path& file) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::string exe = VELMORRA_SAVE_CRASH_CHILD;
  std::string path = file.string();
  std::string password = savefixtures::kPassword;
  char* argv[] = {exe.data(), path.data(), password.data(), nullptr};
  Child child;
  EXPECT_EQ(posix_spawn(&child.pid, exe.c_str(), &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  child.out = fds[0];
  return child;
}

/// Everything the child wrote until now (blocking up to `timeoutMs` for the first byte).
std::string ReadSome(int fd, int timeoutMs) {
  std::string text;
  pollfd p{fd, POLLIN, 0};
  if (poll(&p, 1, timeoutMs) <= 0) return text;
  char buffer[4096];
  ssize_t n = read(fd, buffer, sizeof buffer);
  if (n > 0) text.append(buffer, static_cast<size_t>(n));
  return text;
}

/// The last save the child reported as committed (complete lines only).
int64_t LastReported(const std::string& text) {
  size_t end = text.rfind('\n');
  if (end == std::string::npos) return 0;
  size_t start = text.rfind('\n', end - 1);
  start = start == std::string::npos ? 0 : start + 1;
  return std::stoll(text.substr(start, end - start));
}

// A child saves a changing character again and again; it is killed at a random moment, and
// the store must then hold exactly the last save that committed: the one it reported, or the
// one whose commit finished just before the kill and that it had no time to report.
TEST(SaveCrashSafety, KillAtRandomMomentsKeepsTheLastCommittedSave) {
  StoreFolder folder;
  folder.Open();  // made here, with the tests' key-derivation count, which the child reads
  SaveManager::ResetInstance();

  unsigned seed = std::random_device{}();
  SCOPED_TRACE("kill-moment seed " + std::to_string(seed));
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> delayUs(0, 12000);
  int64_t previous = 0;
  for (int round = 0; round < 16; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Child child = Spawn(folder.File());
    ASSERT_GT(child.pid, 0);
    std::string reports = ReadSome(child.out, 30000);
    ASSERT_FALSE(reports.empty()) << "the child saved nothing";
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
    for (std::string more; !(more = ReadSome(child.out, 1000)).empty();) reports += more;
    close(child.out);
    int64_t reported = LastReported(reports);
    ASSERT_GT(reported, previous);

    ASSERT_EQ(folder.NewRun(), SaveManager::OpenResult::Opened);
    DataManager& data = DataManager::Instance();
    data.LoadGameDate();
    int64_t found = data.GetGameDate().GameTongJiDate.JinBiZongConst;
    EXPECT_TRUE(found == reported || found == reported + 1)
        << "found save " << found << ", last reported " << reported;
    // Both records come from that one save, and all of it.
    EXPECT_EQ(data.GetPlayerDate(), savefixtures::FullCharacter(static_cast<int>(found)));
    EXPECT_FALSE(data.GetGameDate().IsZuoBi);
    EXPECT_TRUE(folder.AsideFiles().empty());
    previous = found;
    SaveManager::ResetInstance();
    DataManager::ResetInstance();
  }
}

// A first launch killed at any moment (making the store, deriving its key, writing the UID, the
// first save) leaves no store or a whole one: the next launch never tells a player who never
// had a save that it is damaged. The kills are spread over the time a first launch takes here.
TEST(SaveCrashSafety, FirstLaunchKilledAtAnyMomentLeavesNoStoreOrAWholeOne) {
  std::chrono::steady_clock::duration firstLaunch{};
  {
    testsupport::TempDir probe;
    const auto start = std::chrono::steady_clock::now();
    Child child = Spawn(probe.Path() / "save.db");
    ASSERT_FALSE(ReadSome(child.out, 30000).empty()) << "the child saved nothing";
    firstLaunch = std::chrono::steady_clock::now() - start;
    kill(child.pid, SIGKILL);
    waitpid(child.pid, nullptr, 0);
    close(child.out);
  }
  constexpr int kKills = 24;
  for (int i = 0; i < kKills; ++i) {
    const auto delay = firstLaunch * i / kKills;
    SCOPED_TRACE("killed after " +
                 std::to_string(
                     std::chrono::duration_cast<std::chrono::microseconds>(delay).count()) +
                 " us");
    StoreFolder folder;
    Child child = Spawn(folder.File());
    ASSERT_GT(child.pid, 0);
    std::this_thread::sleep_for(delay);
    kill(child.pid, SIGKILL);
    waitpid(child.pid, nullptr, 0);
    close(child.out);

    const SaveManager::OpenResult result = folder.Open();
    EXPECT_TRUE(result == SaveManager::OpenResult::Created ||
                result == SaveManager::OpenResult::Opened)
        << static_cast<int>(result);
    EXPECT_TRUE(folder.AsideFiles().empty());
    DataManager::Instance().LoadGameDate();
    EXPECT_FALSE(SaveManager::Instance().MovedAsidePath().has_value());
  }
}

// A run killed mid-play leaves its last saves in the journal. If that store is then judged
// unreadable (here: opened with another password), the journal must go aside with it.
TEST(SaveCrashSafety, JournalOfAKilledRunMovesAsideWithItsStore) {
  StoreFolder folder;
  folder.Open();
  SaveManager::ResetInstance();
  Child child = Spawn(folder.File());
  ASSERT_GT(child.pid, 0);
  std::string reports = ReadSome(child.out, 30000);
  ASSERT_FALSE(reports.empty());
  kill(child.pid, SIGKILL);
  waitpid(child.pid, nullptr, 0);
  for (std::string more; !(more = ReadSome(child.out, 1000)).empty();) reports += more;
  close(child.out);
  int64_t reported = LastReported(reports);
  ASSERT_GT(std::filesystem::file_size(folder.File().string() + "-wal"), 0u);

  ASSERT_EQ(folder.NewRun("another password"), SaveManager::OpenResult::MovedAside);
  std::filesystem::path aside = *SaveManager::Instance().MovedAsidePath();
  SaveManager::ResetInstance();
  SaveManager old;
  ASSERT_EQ(old.Open(aside, savefixtures::kPassword), SaveManager::OpenResult::Opened);
  std::string uid = old.Load<std::string>("ZMRPG");
  int64_t found = old.Load<GameDate>(uid).GameTongJiDate.JinBiZongConst;
  EXPECT_TRUE(found == reported || found == reported + 1) << found << " vs " << reported;
  EXPECT_EQ(old.Load<PlayerDate>(uid + "0"), savefixtures::FullCharacter(static_cast<int>(found)));
}

}  // namespace
