// The journal check on journals the real store writes: damage that would make the database
// stop early and drop committed saves is found; what a crash leaves in the normal way is not.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>

#include "SaveFixtures.h"
#include "SaveTestSupport.h"
#include "save/SaveJournal.h"

namespace {

using savefixtures::StoreFolder;

constexpr size_t kHeader = 32;
constexpr size_t kFrameHeader = 24;

uint32_t PageSize(const std::string& wal) {
  auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(wal[8 + i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

size_t FrameAt(const std::string& wal, size_t frame) {
  return kHeader + frame * (kFrameHeader + PageSize(wal));
}

void Flip(std::string& bytes, size_t at) {
  ASSERT_LT(at, bytes.size());
  bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
}

/// The journal of a store left open after four saves of a full character, as a kill leaves it.
std::string JournalOfFourSaves(StoreFolder& folder) {
  folder.Open();
  DataManager& data = DataManager::Instance();
  data.LoadGameDate();
  for (int seed = 1; seed <= 4; ++seed) {
    data.GetPlayerDate() = savefixtures::FullCharacter(seed);
    EXPECT_EQ(data.SaveGameDate(), 0);
  }
  return testsupport::ReadFile(folder.File().string() + "-wal");
}

struct JournalCase {
  const char* name;
  std::function<void(std::string&)> change;
  bool damaged;
};

TEST(SaveJournal, FindsDamageThatDropsCommittedSavesAndNothingElse) {
  StoreFolder folder;
  const std::string wal = JournalOfFourSaves(folder);
  ASSERT_GT(wal.size(), FrameAt(wal, 8));
  const size_t lastFrame = (wal.size() - kHeader) / (kFrameHeader + PageSize(wal)) - 1;
  const JournalCase cases[] = {
      {"as written", [](std::string&) {}, false},
      {"empty", [](std::string& w) { w.clear(); }, false},
      {"header only", [](std::string& w) { w.resize(kHeader); }, false},
      {"last frame cut short by the crash", [](std::string& w) { w.resize(w.size() - 100); },
       false},
      {"last frame torn", [&](std::string& w) { Flip(w, FrameAt(w, lastFrame) + 200); }, false},
      {"page of the first frame", [](std::string& w) { Flip(w, FrameAt(w, 0) + 300); }, true},
      {"salt of the second frame", [](std::string& w) { Flip(w, FrameAt(w, 1) + 9); }, true},
      {"stored sum of the first frame", [](std::string& w) { Flip(w, FrameAt(w, 0) + 17); }, true},
      {"salt in the header", [](std::string& w) { Flip(w, 17); }, true},
      {"magic number", [](std::string& w) { Flip(w, 1); }, true},
  };
  for (const JournalCase& c : cases) {
    std::string bytes = wal;
    c.change(bytes);
    EXPECT_EQ(SaveJournal::Damage(bytes).has_value(), c.damaged) << c.name;
  }
}

// After a checkpoint that restarts the journal, new saves overwrite it from the start; the
// frames of the earlier generation behind them are no damage.
TEST(SaveJournal, FramesOfAnEarlierGenerationAreNoDamage) {
  StoreFolder folder;
  JournalOfFourSaves(folder);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(folder.File().c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(RESTART)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  DataManager& data = DataManager::Instance();
  data.GetPlayerDate().JinBiConst += 1;
  ASSERT_EQ(data.SaveGameDate(), 0);
  const std::string wal = testsupport::ReadFile(folder.File().string() + "-wal");
  ASSERT_GT(wal.size(), FrameAt(wal, 8));  // the earlier frames are still there
  EXPECT_FALSE(SaveJournal::Damage(wal).has_value()) << *SaveJournal::Damage(wal);
}

}  // namespace
