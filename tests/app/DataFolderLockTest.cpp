// One game per data folder, tried with the real game: a second game on a folder in use stops
// at once and says why, a lock file left behind by a game that is gone blocks nothing, and a
// game told to stop saves before it goes.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/TestSupport.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::vector<std::string> GameArgs(const fs::path& data, std::vector<std::string> extra) {
  std::vector<std::string> args = {VELMORRA_BINARY, "--headless", "--data-dir", data.string(),
                                   "--content", VELMORRA_CONTENT_DIR};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

/// Starts the game with its output in `output`.
pid_t Spawn(const std::vector<std::string>& args, const fs::path& output) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&files, 1, 2);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  EXPECT_EQ(posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&files);
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(DataFolderLock, ASecondGameOnAFolderInUseStopsAndSaysSo) {
  testsupport::TempDir dir;
  const fs::path data = dir.Path() / "data";
  const pid_t first = Spawn(GameArgs(data, {}), dir.Path() / "first.txt");
  // The log is opened once the folder is held.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (testsupport::ReadFile(data / "velmorra.log").find("services started") ==
         std::string::npos) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the first game did not start";
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const std::string logBefore = testsupport::ReadFile(data / "velmorra.log");

  const int second = Wait(Spawn(GameArgs(data, {"--sim-seconds", "130"}), dir.Path() / "second.txt"));
  EXPECT_EQ(second, 1);
  EXPECT_NE(testsupport::ReadFile(dir.Path() / "second.txt")
                .find("the data folder " + data.string() + " is in use by another running game"),
            std::string::npos)
      << testsupport::ReadFile(dir.Path() / "second.txt");
  // It touched nothing: the first game's log is its own.
  EXPECT_EQ(testsupport::ReadFile(data / "velmorra.log").find("starting", logBefore.size()),
            std::string::npos);

  kill(first, SIGTERM);
  EXPECT_EQ(Wait(first), 0);
  // Told to stop, the game saved before it went.
  EXPECT_NE(testsupport::ReadFile(data / "velmorra.log").find("saved on quit"), std::string::npos);
}

TEST(DataFolderLock, ALockFileOfAGameThatIsGoneBlocksNothing) {
  testsupport::TempDir dir;
  const fs::path data = dir.Path() / "data";
  fs::create_directories(data);
  testsupport::WriteFile(data / "velmorra.lock", "4242\n");  // a crashed game's leftover
  EXPECT_EQ(Wait(Spawn(GameArgs(data, {"--sim-seconds", "1"}), dir.Path() / "out.txt")), 0)
      << testsupport::ReadFile(dir.Path() / "out.txt");
}

}  // namespace
