#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "save/DataManager.h"
#include "save/SaveManager.h"
#include "support/TestSupport.h"

namespace savefixtures {

inline constexpr const char* kPassword = "vintreq#5580";
// Few key-derivation rounds keep the many opens of the tests quick under the sanitizers; the
// game's own count is used where a test is about the real store.
inline constexpr int kTestIterations = 1000;

/// A temp folder with a store file in it, fresh singletons, and the log lines of the test.
class StoreFolder {
 public:
  StoreFolder() {
    SaveManager::ResetInstance();
    DataManager::ResetInstance();
    engine::Log::Reset();
    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    handle_ = engine::Log::Subscribe(
        [this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
  }
  ~StoreFolder() {
    DataManager::ResetInstance();
    SaveManager::ResetInstance();
    engine::Log::Reset();
  }

  std::filesystem::path File() const { return dir_.Path() / "save.db"; }
  const std::filesystem::path& Folder() const { return dir_.Path(); }
  const std::vector<std::string>& Lines() const { return lines_; }

  /// Opens the shared store on the folder's file.
  SaveManager::OpenResult Open(const std::string& password = kPassword) {
    return SaveManager::Instance().Open(File(), password, kTestIterations);
  }

  /// Opens the store as a new run would: fresh singletons over the same file.
  SaveManager::OpenResult NewRun(const std::string& password = kPassword) {
    DataManager::ResetInstance();
    SaveManager::ResetInstance();
    return Open(password);
  }

  /// Files in the folder other than the store and its journals.
  std::vector<std::filesystem::path> AsideFiles() const {
    std::vector<std::filesystem::path> found;
    for (const auto& e : std::filesystem::directory_iterator(dir_.Path())) {
      std::string name = e.path().filename().string();
      if (name != "save.db" && name != "save.db-wal" && name != "save.db-shm") {
        found.push_back(e.path());
      }
    }
    return found;
  }

 private:
  testsupport::TempDir dir_;
  std::vector<std::string> lines_;
  int handle_ = 0;
};

}  // namespace savefixtures
