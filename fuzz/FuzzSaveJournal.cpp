// A save store as a kill leaves it: the store file and its write-ahead journal, both from the
// input (a 4-byte big-endian length, the store's bytes, then the journal's). Whatever they hold,
// the open must not crash, a journal the check calls damaged must never open as it is, and
// afterwards the game must be able to save.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "save/DataManager.h"
#include "save/SaveJournal.h"
#include "save/SaveManager.h"

namespace {

namespace fs = std::filesystem;

/// The folder the store is written to, removed when the run ends.
struct Folder {
  Folder() {
    // In memory where there is such a folder: the store syncs every write.
    const fs::path base =
        fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (base / "velmorra-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path = pattern;
    // Past the errors, so the damaged stores each run moves aside are not echoed.
    engine::Log::SetEchoLevel(
        static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1));
  }
  ~Folder() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

void Write(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  if (input.size() < 4) return 0;
  const size_t storeSize = static_cast<size_t>(static_cast<uint8_t>(input[0])) << 24 |
                           static_cast<size_t>(static_cast<uint8_t>(input[1])) << 16 |
                           static_cast<size_t>(static_cast<uint8_t>(input[2])) << 8 |
                           static_cast<size_t>(static_cast<uint8_t>(input[3]));
  if (storeSize > input.size() - 4) return 0;
  const std::string_view store = input.substr(4, storeSize);
  const std::string_view journal = input.substr(4 + storeSize);
  const bool damaged = SaveJournal::Damage(journal).has_value();

  static const Folder scratch;
  const fs::path& folder = scratch.path;
  for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
  const fs::path file = folder / "save.db";
  Write(file, store);
  Write(folder / "save.db-wal", journal);

  SaveManager::ResetInstance();
  DataManager::ResetInstance();
  SaveManager& save = SaveManager::Instance();
  save.SetRecordCheck(&DataManager::CheckRecords);
  const SaveManager::OpenResult result = save.Open(file, "vintreq#5580", 1);
  if (damaged && result == SaveManager::OpenResult::Opened) std::abort();
  DataManager& records = DataManager::Instance();
  records.LoadGameDate();
  if (records.SaveGameDate() != 0) std::abort();
  SaveManager::ResetInstance();
  DataManager::ResetInstance();
  return 0;
}
