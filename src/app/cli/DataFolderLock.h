#pragma once

#include <filesystem>
#include <string>

/// One game per data folder: an exclusive lock on "<folder>/velmorra.lock" held for the whole
/// run. The system drops the lock when the process ends however it ends, so the file a crashed
/// game leaves behind never blocks a start.
class DataFolderLock {
 public:
  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  enum class Result { Locked, InUse, Failed };
  /// Takes the lock (making the folder when needed). InUse when another running game holds
  /// it; Failed (with Error()) when the lock file cannot be made at all.
  Result Take(const std::filesystem::path& folder);
  void Release();
  const std::string& Error() const { return error_; }

 private:
  int fd_ = -1;
  std::string error_;
};
