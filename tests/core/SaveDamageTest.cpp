// What the game does on start-up with a save store that was damaged: it never starts a new
// character without saying so. Each case writes a real save and a backup through the game,
// plays on past the backup, damages the store the way a disk, a tool or a person would, and
// starts the game again.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>

#include "GameFixture.h"
#include "core/GameManager.h"
#include "core/Managers.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "save/DataManager.h"
#include "save/SaveCrypto.h"
#include "save/SaveManager.h"
#include "ui/TiShiManager.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kBackedUpLevel = 7;
constexpr int32_t kLatestLevel = 9;

void Sql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sqlite3_errmsg(db);
  sqlite3_close(db);
}

int64_t IndexRootPage(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* q = nullptr;
  sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_kv_1'",
                     -1, &q, nullptr);
  const int64_t page = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int64(q, 0) : 0;
  sqlite3_finalize(q);
  sqlite3_close(db);
  return page;
}

void FlipByte(const fs::path& file, size_t offset) {
  std::string bytes = testsupport::ReadFile(file);
  ASSERT_LT(offset, bytes.size());
  bytes[offset] = static_cast<char>(bytes[offset] ^ 0xff);
  testsupport::WriteFile(file, bytes);
}

/// Deletes the record `name` from the closed store, as a tool that knows the password would.
void DeleteRecord(const fs::path& file, const std::string& name, const std::string& password) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  SaveCrypto::Bytes salt;
  int iterations = 0;
  sqlite3_stmt* q = nullptr;
  sqlite3_prepare_v2(db, "SELECT name, value FROM meta", -1, &q, nullptr);
  while (sqlite3_step(q) == SQLITE_ROW) {
    const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    if (key == "iterations") iterations = sqlite3_column_int(q, 1);
    if (key == "salt") {
      auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(q, 1));
      salt.assign(p, p + sqlite3_column_bytes(q, 1));
    }
  }
  sqlite3_finalize(q);
  const SaveCrypto::Bytes k = SaveCrypto(password, salt, iterations).HashName(name);
  sqlite3_prepare_v2(db, "DELETE FROM kv WHERE k = ?", -1, &q, nullptr);
  sqlite3_bind_blob(q, 1, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
  EXPECT_EQ(sqlite3_step(q), SQLITE_DONE);
  sqlite3_finalize(q);
  EXPECT_EQ(sqlite3_changes(db), 1) << name;
  sqlite3_close(db);
}

struct DamageCase {
  const char* name;
  std::function<void(const fs::path& store, const std::string& uid)> damage;
  bool backupReads = true;  ///< false: the backup cannot be read either (another password)
  const char* password = nullptr;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.name;
}

class SaveDamage : public GameFixture, public testing::WithParamInterface<DamageCase> {
 protected:
  fs::path Store() const { return dataDir.Path() / "save.db"; }

  /// A save at kBackedUpLevel with its backup, then play on to kLatestLevel. Returns the UID.
  std::string PlayAndBackUp() {
    Boot();
    EXPECT_TRUE(Game().GameIsStart());
    DataManager& data = *Managers::m_Data;
    data.GetPlayerDate().SetPlayerLevel(kBackedUpLevel);
    EXPECT_EQ(data.SaveGameDate(), 0);
    Managers::m_Save->BackUp();
    data.GetPlayerDate().SetPlayerLevel(kLatestLevel);
    EXPECT_EQ(data.SaveGameDate(), 0);
    const std::string uid = data.PlayerUID();
    Reset();  // closes the store cleanly: everything is in the file, no journal
    EXPECT_FALSE(fs::exists(dataDir.Path() / "save.db-wal"));
    return uid;
  }

  std::vector<fs::path> KeptAside() const {
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(dataDir.Path())) {
      const std::string name = e.path().filename().string();
      if (name.starts_with("save.db.unreadable-") && !name.ends_with("-wal") &&
          !name.ends_with("-shm")) {
        kept.push_back(e.path());
      }
    }
    return kept;
  }
};

TEST_P(SaveDamage, RestoresTheNewestGoodBackupOrKeepsTheFileAndTellsThePlayer) {
  const DamageCase& c = GetParam();
  const std::string uid = PlayAndBackUp();
  c.damage(Store(), uid);
  const std::string damaged = testsupport::ReadFile(Store());
  if (c.password) config.settings.save_password = c.password;

  Boot();

  ASSERT_TRUE(Game().GameIsStart());
  const std::vector<fs::path> kept = KeptAside();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(testsupport::ReadFile(kept[0]), damaged);  // byte for byte
  const TiShiManager::QiangZhiTiShi& box = TiShi().ModalBox();
  ASSERT_TRUE(box.open);
  EXPECT_NE(box.content.find(kept[0].string()), std::string::npos) << box.content;
  EXPECT_EQ(box.content.find('\n'), std::string::npos);  // one line
  const int32_t level = Managers::m_Data->GetPlayerDate().PlayerLevel;
  if (c.backupReads) {
    EXPECT_EQ(level, kBackedUpLevel);
    EXPECT_NE(box.content.find("已恢复 不到一分钟前的备份"), std::string::npos) << box.content;
    EXPECT_EQ(Managers::m_Data->PlayerUID(), uid);
  } else {
    EXPECT_EQ(level, 1);
    EXPECT_NE(box.content.find("没有可用的备份，将从新角色开始"), std::string::npos) << box.content;
  }
  // The player's OK closes the line; the game goes on with a store that saves.
  TiShi().OnClick_R();
  EXPECT_FALSE(TiShi().ModalBox().open);
  EXPECT_EQ(Managers::m_Data->SaveGameDate(), 0);
}

// Backups come after a save once ten minutes of play have passed, and on each map change; three
// generations are kept, the newest first.
TEST_F(SaveDamage, BackupsFollowPlayTimeAndMapChangesThreeGenerationsKept) {
  Boot();
  ASSERT_TRUE(Game().GameIsStart());
  Runtime().Advance(595.0);
  EXPECT_EQ(Game().BackupCount(), 0);
  Runtime().Advance(10.0);  // the autosave at 600 s
  EXPECT_EQ(Game().BackupCount(), 1);
  for (int i = 0; i < 3; ++i) {
    Game().LoadMap("Map0", 0);
    ASSERT_TRUE(RunUntil([&] { return Game().PlayerObject->ActiveSelf(); }));
  }
  EXPECT_EQ(Game().BackupCount(), 4);
  const std::vector<fs::path> backups = Managers::m_Save->Backups();
  ASSERT_EQ(backups.size(), 3u);
  EXPECT_EQ(backups[0], dataDir.Path() / "save.db.backup-1");
  EXPECT_FALSE(fs::exists(dataDir.Path() / "save.db.backup-4"));
  // The map change restarted the ten minutes.
  Runtime().Advance(300.0);
  EXPECT_EQ(Game().BackupCount(), 4);
}

// A first run that stops before its first save (a closed tab, a kill) has written only what
// the town keeps for itself, the blacksmith's stock: no character was ever saved, so nothing
// was lost, and the next start goes on without a word.
TEST_F(SaveDamage, AFirstRunStoppedBeforeItsFirstSaveStartsAgainQuietly) {
  ASSERT_TRUE(StartIn("Map0", 0));
  ASSERT_TRUE(Managers::m_Save->IsCunZai("NPCItems_2"));
  ASSERT_EQ(Game().AutosaveCount(), 0);
  EXPECT_EQ(Managers::m_Save->SaveCount(), 0);
  Reset();

  ASSERT_TRUE(BootToStart());

  EXPECT_TRUE(KeptAside().empty());
  EXPECT_FALSE(TiShi().ModalBox().open) << TiShi().ModalBox().content;
  EXPECT_TRUE(Managers::m_Save->IsCunZai("NPCItems_2"));
}

/// The box the game opened at the start, after checking it names the file kept aside.
std::string StartBox(TiShiManager& tishi, const fs::path& kept) {
  const TiShiManager::QiangZhiTiShi& box = tishi.ModalBox();
  EXPECT_TRUE(box.open);
  EXPECT_NE(box.content.find(kept.string()), std::string::npos) << box.content;
  return box.content;
}

// An older copy of the store put in its place (by hand, by a sync tool, by a restore of the
// phone) is behind its own backup: the backup wins, and the player hears of it.
TEST_F(SaveDamage, AStoreOlderThanItsBackupGivesWayToTheBackup) {
  Boot();
  ASSERT_TRUE(Game().GameIsStart());
  DataManager& data = *Managers::m_Data;
  data.GetPlayerDate().SetPlayerLevel(5);
  ASSERT_EQ(data.SaveGameDate(), 0);
  Managers::m_Save->Checkpoint();
  const std::string older = testsupport::ReadFile(Store());
  data.GetPlayerDate().SetPlayerLevel(kBackedUpLevel);
  ASSERT_EQ(data.SaveGameDate(), 0);
  Managers::m_Save->BackUp();
  data.GetPlayerDate().SetPlayerLevel(kLatestLevel);
  ASSERT_EQ(data.SaveGameDate(), 0);
  Reset();
  testsupport::WriteFile(Store(), older);

  Boot();

  ASSERT_TRUE(Game().GameIsStart());
  const std::vector<fs::path> kept = KeptAside();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(testsupport::ReadFile(kept[0]), older);
  EXPECT_NE(StartBox(TiShi(), kept[0]).find("存档比它的备份更旧"), std::string::npos);
  EXPECT_EQ(Managers::m_Data->GetPlayerDate().PlayerLevel, kBackedUpLevel);
}

// The autosave folds the journal into the store. A journal left by a kill and damaged later
// keeps the saves before the damage; those after it are gone, and the player is told.
TEST_F(SaveDamage, ADamagedJournalKeepsTheSavesBeforeTheDamageAndSaysSo) {
  Boot();
  ASSERT_TRUE(Game().GameIsStart());
  DataManager& data = *Managers::m_Data;
  data.GetPlayerDate().SetPlayerLevel(kBackedUpLevel);
  Runtime().Advance(61.0);  // the autosave
  ASSERT_EQ(Game().AutosaveCount(), 1);
  const fs::path journal = dataDir.Path() / "save.db-wal";
  EXPECT_EQ(fs::file_size(journal), 0u);
  Managers::m_Save->BackUp();
  for (int32_t level : {8, 9, 10}) {
    data.GetPlayerDate().SetPlayerLevel(level);
    ASSERT_EQ(data.SaveGameDate(), 0);
  }
  // What a kill here leaves: the store and its journal as they are.
  const std::string file = testsupport::ReadFile(Store());
  std::string wal = testsupport::ReadFile(journal);
  Reset();
  // One bit in a page of the second save (after the first commit frame).
  const size_t frame = 24 + ((static_cast<uint8_t>(wal[10]) << 8) | static_cast<uint8_t>(wal[11]));
  size_t at = 32;
  while (at + frame <= wal.size() && wal.compare(at + 4, 4, std::string(4, '\0')) == 0) {
    at += frame;
  }
  at += frame + 24 + 100;
  ASSERT_LT(at, wal.size());
  wal[at] = static_cast<char>(wal[at] ^ 0x04);
  testsupport::WriteFile(Store(), file);
  testsupport::WriteFile(journal, wal);
  fs::remove(dataDir.Path() / "save.db-shm");

  Boot();

  ASSERT_TRUE(Game().GameIsStart());
  const std::vector<fs::path> kept = KeptAside();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(testsupport::ReadFile(kept[0].string() + "-wal"), wal);
  EXPECT_NE(StartBox(TiShi(), kept[0]).find("存档的日志已损坏"), std::string::npos);
  EXPECT_EQ(Managers::m_Data->GetPlayerDate().PlayerLevel, 8);
  EXPECT_EQ(Managers::m_Data->SaveGameDate(), 0);
}

// Backups of a store the game could not open (here: the settings name another password) hold
// a character the new store never held: the new store's backups never rotate them away.
TEST_F(SaveDamage, BackupsOfAStoreThatCouldNotBeOpenedAreKept) {
  PlayAndBackUp();
  const std::string backup = testsupport::ReadFile(dataDir.Path() / "save.db.backup-1");
  config.settings.save_password = "another password";
  Boot();
  ASSERT_TRUE(Game().GameIsStart());
  ASSERT_EQ(Managers::m_Data->GetPlayerDate().PlayerLevel, 1);
  for (int i = 0; i < SaveManager::kBackupGenerations + 1; ++i) Managers::m_Save->BackUp();

  int found = 0;
  for (const auto& e : fs::directory_iterator(dataDir.Path())) {
    found += testsupport::ReadFile(e.path()) == backup;
  }
  EXPECT_EQ(found, 1);
}

std::string CaseName(const testing::TestParamInfo<DamageCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SaveDamage,
    testing::Values(
        // The key index is what finds a record; a quick check does not read it.
        DamageCase{"IndexPageFlipped",
                   [](const fs::path& store, const std::string&) {
                     FlipByte(store, static_cast<size_t>(IndexRootPage(store)) * 4096 - 20);
                   }},
        // The read-version byte: "unsupported file format".
        DamageCase{"HeaderFlipped",
                   [](const fs::path& store, const std::string&) { FlipByte(store, 19); }},
        // A column name in the schema text: "no such column".
        DamageCase{"SchemaTextFlipped",
                   [](const fs::path& store, const std::string&) {
                     const std::string bytes = testsupport::ReadFile(store);
                     const size_t at = bytes.find("v BLOB NOT NULL)");
                     ASSERT_NE(at, std::string::npos);
                     FlipByte(store, at);
                   }},
        DamageCase{"ZeroBytes", [](const fs::path& store,
                                   const std::string&) { testsupport::WriteFile(store, ""); }},
        DamageCase{"OneByte", [](const fs::path& store,
                                 const std::string&) { testsupport::WriteFile(store, "S"); }},
        DamageCase{"Truncated",
                   [](const fs::path& store, const std::string&) {
                     fs::resize_file(store, fs::file_size(store) / 2);
                   }},
        DamageCase{"CharacterRowMissing",
                   [](const fs::path& store, const std::string& uid) {
                     DeleteRecord(store, uid + "0", "vintreq#5580");
                   }},
        // A store that has saved and lost every record (one person's cleaning tool, another
        // program's write) is damage, not a first run.
        DamageCase{"AllRecordsDeleted",
                   [](const fs::path& store, const std::string&) { Sql(store, "DELETE FROM kv"); }},
        DamageCase{"AccountAndCharacterDeleted",
                   [](const fs::path& store, const std::string& uid) {
                     DeleteRecord(store, uid, "vintreq#5580");
                     DeleteRecord(store, uid + "0", "vintreq#5580");
                   }},
        DamageCase{"UidRowMissing",
                   [](const fs::path& store, const std::string&) {
                     DeleteRecord(store, "ZMRPG", "vintreq#5580");
                   }},
        DamageCase{"PlantedTrigger",
                   [](const fs::path& store, const std::string&) {
                     Sql(store, "CREATE TRIGGER wipe AFTER UPDATE ON kv BEGIN DELETE FROM kv; END");
                   }},
        // The settings now name another password: neither the store nor its backups open.
        DamageCase{"AnotherPassword", [](const fs::path&, const std::string&) {}, false,
                   "another password"}),
    CaseName);

}  // namespace
