/*
 * Finds the content folders, reads and writes small files, and holds two resources that last as
 * long as their object: a temp folder on disk and a child X server. Each is taken in a constructor
 * and given back in the destructor. Starting the server blocks until it has written its display
 * number or the pipe has closed.
 */
#include "support/TestSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

extern char** environ;

namespace testsupport {

std::filesystem::path SourceDir() {
  if (const char* dir = std::getenv("VELMORRA_SOURCE_DIR")) return dir;
  return std::filesystem::current_path();
}

std::filesystem::path FixtureContent() {
  return SourceDir() / "tests" / "fixtures" / "content";
}

std::filesystem::path RealContent() {
  return SourceDir() / "content";
}

TempDir::TempDir() {
  std::random_device rd;
  auto base = std::filesystem::temp_directory_path();
  for (;;) {
    path_ = base / ("velmorra-test-" + std::to_string(rd()));
    // False means the folder already exists, so another number is drawn; other failures throw and
    // end the loop.
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  // The error code form keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

bool VirtualDisplay::Installed() {
  return std::system("command -v Xvfb >/dev/null 2>&1") == 0;
}

VirtualDisplay::VirtualDisplay() {
  // The server writes its display number to the pipe once it listens; only the write end goes
  // to the server.
  int fds[2];
  if (pipe(fds) != 0) return;
  fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  std::string fd = std::to_string(fds[1]);
  std::string args[] = {"Xvfb", "-displayfd",  fd,          "-screen",
                        "0",    "1280x720x24", "-nolisten", "tcp"};
  char* argv[std::size(args) + 1] = {};
  for (size_t i = 0; i < std::size(args); ++i) argv[i] = args[i].data();
  if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, argv, environ) != 0) pid_ = -1;
  // While this process held a write end, the read below would never see the end of the pipe if the
  // server failed to start.
  close(fds[1]);
  std::string number;
  char c = 0;
  for (;;) {
    const ssize_t n = read(fds[0], &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (!number.empty()) name_ = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  // Reaps the child, so no zombie is left behind.
  waitpid(pid_, nullptr, 0);
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace testsupport
