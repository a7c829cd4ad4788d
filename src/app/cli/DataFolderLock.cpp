/*
 * Holds an exclusive flock on a file in the data folder while its descriptor stays open; fd_ is -1
 * whenever nothing is held.
 */
#include "app/cli/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

DataFolderLock::~DataFolderLock() {
  Release();
}

DataFolderLock::Result DataFolderLock::Take(const std::filesystem::path& folder) {
  // A repeated Take gives up the earlier folder first.
  Release();
  std::error_code ec;
  // A failure here surfaces in open() below.
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / "velmorra.lock";
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    error_ = "cannot open " + file.string() + ": " + std::strerror(errno);
    return Result::Failed;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // Saved before close(), which may overwrite errno.
    const int why = errno;
    ::close(fd_);
    fd_ = -1;
    if (why == EWOULDBLOCK) return Result::InUse;
    error_ = "cannot lock " + file.string() + ": " + std::strerror(why);
    return Result::Failed;
  }
  // The holder's process id, for whoever looks; the lock itself is what counts.
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Done only under the lock, so a refused start leaves the holder's id intact.
  if (::ftruncate(fd_, 0) == 0) {
    [[maybe_unused]] const ssize_t n = ::pwrite(fd_, pid.data(), pid.size(), 0);
  }
  return Result::Locked;
}

void DataFolderLock::Release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}
