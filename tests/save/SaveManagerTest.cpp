/*
 * Runs SaveManager against real SQLite files in a temporary folder and checks what a later run
 * reads back. StoreFolder supplies fresh singletons, and its NewRun drops them and reopens the
 * same file, so results come from disk and not from memory. RawDb reaches behind the store with
 * plain SQL to alter or damage it, after the store has been closed. The damage helpers feed one
 * table-driven test that checks the move aside, the stated reason and the fresh start; further
 * tests cover batches, images, backups and stray journals.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "SaveFixtures.h"
#include "SaveTestSupport.h"
#include "save/SaveCrypto.h"
#include "save/SaveManager.h"

namespace {

using savefixtures::kPassword;
using savefixtures::StoreFolder;

// Raw access to the database file, the way someone who opens it would see it.
class RawDb {
 public:
  // sqlite3_open reads no pages yet, so success here does not prove that the file is a database.
  // It also creates a file that is absent.
  explicit RawDb(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
  }
  // In WAL mode, closing the last connection moves the journal's content into the main file, so
  // edits made here end up in the file itself.
  ~RawDb() { sqlite3_close(db_); }
  // A failed ASSERT leaves only this function; the calling test runs on, marked as failed.
  void Exec(const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db_);
  }
  // Returns the first column of the first row. No row, a NULL and a failed query all give an empty
  // vector, so callers that need data must check its size.
  std::vector<uint8_t> Blob(const std::string& sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr);
    std::vector<uint8_t> out;
    if (sqlite3_step(s) == SQLITE_ROW) {
      // The pointer belongs to the statement and dies with it, so the bytes are copied out before
      // sqlite3_finalize.
      auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(s, 0));
      out.assign(p, p + sqlite3_column_bytes(s, 0));
    }
    sqlite3_finalize(s);
    return out;
  }
  // Binds the blobs in order to parameters 1, 2 and so on, since SQLite counts from 1, and runs
  // the statement once. It must be one that returns no rows, because SQLITE_DONE is expected from
  // the first step.
  void PutBlobs(const std::string& sql, const std::vector<std::vector<uint8_t>>& blobs) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr);
    for (size_t i = 0; i < blobs.size(); ++i) {
      sqlite3_bind_blob(s, static_cast<int>(i + 1), blobs[i].data(),
                        static_cast<int>(blobs[i].size()), SQLITE_TRANSIENT);
    }
    EXPECT_EQ(sqlite3_step(s), SQLITE_DONE) << sqlite3_errmsg(db_);
    sqlite3_finalize(s);
  }

 private:
  sqlite3* db_ = nullptr;
};

TEST(SaveManager, ValuesRoundTripAndMissingKeysReadAsDefaults) {
  StoreFolder folder;
  SaveManager& store = SaveManager::Instance();
  EXPECT_EQ(folder.Open(), SaveManager::OpenResult::Created);
  PlayerDate character = savefixtures::FullCharacter(3);
  std::vector<ItemsDataPtr> stock = character.BeiBaoDatas;
  store.Save("ZMRPG", "uid-text");
  store.Save("PlayerSheZhi_HeHong", 0.3f);
  store.Save("NPCItems_12", stock);
  store.Save("Quest", QuestData{7, {1, 2, 3}});
  store.Save("Count", int64_t{-5});

  // Both singletons are replaced here, so the loads below cannot be answered by the instance that
  // wrote the values.
  EXPECT_EQ(folder.NewRun(), SaveManager::OpenResult::Opened);
  SaveManager& again = SaveManager::Instance();
  EXPECT_EQ(again.Load<std::string>("ZMRPG"), "uid-text");
  // The fallback 0.5 differs from the saved 0.3, so a lost key would show.
  EXPECT_EQ(again.LoadFloat("PlayerSheZhi_HeHong", 0.5f), 0.3f);
  EXPECT_TRUE(SameItems(again.Load<std::vector<ItemsDataPtr>>("NPCItems_12"), stock));
  EXPECT_EQ(again.Load<QuestData>("Quest"), (QuestData{7, {1, 2, 3}}));
  EXPECT_EQ(again.Load<int64_t>("Count"), -5);

  EXPECT_FALSE(again.IsCunZai("PlayerSheZhi_HeLan"));
  EXPECT_EQ(again.LoadFloat("PlayerSheZhi_HeLan", 0.5f), 0.5f);
  EXPECT_EQ(again.Load<std::string>("missing"), "");
  QuestData kept{9, {4}};
  // A missing key must return false and leave the target alone; callers can therefore fill in
  // defaults before loading.
  EXPECT_FALSE(again.LoadInto("missing", kept));
  EXPECT_EQ(kept, (QuestData{9, {4}}));
  // Key names are case- and byte-exact.
  EXPECT_FALSE(again.IsCunZai("zmrpg"));
}

TEST(SaveManager, LoadIntoFillsOnlyWhatWasSaved) {
  StoreFolder folder;
  SaveManager& store = SaveManager::Instance();
  folder.Open();
  store.Save("T", TongJiDate{11, 0, 0, 0});
  // Starts with nonzero members so the zeros expected below can only come from the store. A saved
  // zero counts as a value and overwrites.
  TongJiDate target{1, 2, 3, 4};
  EXPECT_TRUE(store.LoadInto("T", target));
  EXPECT_EQ(target, (TongJiDate{11, 0, 0, 0}));  // every member was saved
}

// Covers three endings: a batch dropped by an exception, an outer batch spoiled by an inner one
// that never committed, and a nested pair that both commit.
TEST(SaveManager, BatchWritesAllOrNothing) {
  StoreFolder folder;
  SaveManager& store = SaveManager::Instance();
  folder.Open();
  try {
    // The exception destroys the batch before the handler runs, and destruction without Commit
    // takes back "a".
    SaveManager::Batch batch(store);
    store.Save("a", 1);
    throw std::runtime_error("stop half way");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(store.IsCunZai("a"));

  {
    SaveManager::Batch outer(store);
    store.Save("b", 1);
    { SaveManager::Batch inner(store); }  // given up without Commit
    // The abandoned inner batch has doomed the whole group, so Commit must throw instead of
    // keeping "b" alone.
    EXPECT_THROW(outer.Commit(), SaveStoreError);
  }
  EXPECT_FALSE(store.IsCunZai("b"));

  {
    SaveManager::Batch outer(store);
    store.Save("c", 1);
    // Declared after outer and so destroyed before it, which keeps the nesting order right when
    // the scope ends.
    SaveManager::Batch inner(store);
    store.Save("d", 2);
    inner.Commit();
    outer.Commit();
  }
  EXPECT_EQ(folder.NewRun(), SaveManager::OpenResult::Opened);
  EXPECT_EQ(SaveManager::Instance().Load<int32_t>("c"), 1);
  EXPECT_EQ(SaveManager::Instance().Load<int32_t>("d"), 2);
  // Only the one batch that committed counts as a save.
  EXPECT_EQ(SaveManager::Instance().SaveCount(), 1);
}

// A store of the version before the save count opens as it is and counts from its next save.
TEST(SaveManager, AStoreWithoutASaveCountBeginsCounting) {
  StoreFolder folder;
  folder.Open();
  SaveManager::Instance().Close();
  // The temporary RawDb closes its connection at the end of this statement, before the store is
  // opened again.
  RawDb(folder.File()).Exec("DELETE FROM meta WHERE name = 'saves'");
  ASSERT_EQ(folder.NewRun(), SaveManager::OpenResult::Opened);
  SaveManager& store = SaveManager::Instance();
  // -1 means that no count is stored, which differs from a count of zero. The first committed
  // batch then gives 1, not -1 + 1 = 0.
  EXPECT_EQ(store.SaveCount(), -1);
  SaveManager::Batch batch(store);
  store.Save("a", 1);
  batch.Commit();
  EXPECT_EQ(store.SaveCount(), 1);
}

TEST(SaveManager, ImagesAndClear) {
  StoreFolder folder;
  SaveManager& store = SaveManager::Instance();
  folder.Open();
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I'};
  // A GIF start is refused and the PNG signature accepted. The refused call must not leave an
  // image under "shot" that would be taken for the later one.
  EXPECT_FALSE(store.SaveImage({'G', 'I', 'F', '8', '9', 'a', 0, 0, 0}, "shot"));
  EXPECT_TRUE(store.SaveImage(png, "shot"));
  store.Save("shot", 5);  // a record of the same name is another value
  EXPECT_EQ(store.LoadImage("shot"), png);
  EXPECT_EQ(store.Load<int32_t>("shot"), 5);
  EXPECT_EQ(store.LoadImage("other"), std::nullopt);

  EXPECT_EQ(folder.NewRun(), SaveManager::OpenResult::Opened);  // images pass the check
  {
    SaveManager::Batch saved(SaveManager::Instance());
    SaveManager::Instance().Save("saved", 2);
    saved.Commit();
  }
  SaveManager::Instance().BackUp();
  // Cleared on purpose: its backup must not come back as a newer state.
  SaveManager::Instance().Clear();
  EXPECT_FALSE(SaveManager::Instance().IsCunZai("shot"));
  EXPECT_EQ(SaveManager::Instance().LoadImage("shot"), std::nullopt);
  SaveManager::Instance().Save("after", 1);
  // Opened, not Restored, shows that the backup made before Clear did not win over the cleared
  // store.
  EXPECT_EQ(folder.NewRun(), SaveManager::OpenResult::Opened);
  EXPECT_TRUE(SaveManager::Instance().IsCunZai("after"));
}

// Every name a saved record writes, collected from the records' own text.
void CollectNames(const nlohmann::json& j, std::set<std::string>& names) {
  // Descends through objects and arrays; plain values end the recursion. The set drops names that
  // repeat across items.
  if (j.is_object()) {
    for (const auto& [name, value] : j.items()) {
      names.insert(name);
      CollectNames(value, names);
    }
  } else if (j.is_array()) {
    for (const auto& e : j) CollectNames(e, names);
  }
}

TEST(SaveManager, FilesShowNoNamesUidOrItemNumbers) {
  StoreFolder folder;
  // Leaves out the reduced round count that StoreFolder::Open passes, so the store is made with
  // SaveManager's own setting.
  SaveManager::Instance().Open(folder.File(), kPassword);
  DataManager& data = DataManager::Instance();
  data.LoadGameDate();
  data.GetPlayerDate() = savefixtures::FullCharacter(5);
  data.GetGameDate() = savefixtures::FullAccount(5);
  ASSERT_EQ(data.SaveGameDate(), 0);
  SaveManager::Instance().Save("PlayerSheZhi_HeHong", 0.5f);

  std::set<std::string> names;
  // Taking the names from the written JSON means that a newly added field is searched for without
  // touching this test.
  CollectNames(nlohmann::json::parse(RecordJson::Write(data.GetPlayerDate())), names);
  CollectNames(nlohmann::json::parse(RecordJson::Write(data.GetGameDate())), names);
  std::vector<std::string> needles = {data.PlayerUID(), "ZMRPG", "PlayerSheZhi", "Ærin"};
  for (const std::string& n : names) {
    if (n.size() >= 5) needles.push_back(n);  // shorter ones turn up in random bytes
  }
  // Gives 153 IDs for this character: 96 items in slots, belt and bag, plus three gems in each of
  // the 19 whose index leaves 2 when divided by 5.
  for (int id : savefixtures::ItemIds(data.GetPlayerDate())) needles.push_back(std::to_string(id));
  ASSERT_GT(needles.size(), 60u);

  auto expectClean = [&](const std::filesystem::path& file) {
    std::string bytes = testsupport::ReadFile(file);
    // A file that cannot be read comes back empty and would contain no needle, so emptiness has to
    // fail first.
    ASSERT_FALSE(bytes.empty()) << file;
    for (const std::string& n : needles) {
      EXPECT_EQ(bytes.find(n), std::string::npos) << "'" << n << "' in " << file;
    }
  };
  // The journal must be read while the store is open, because closing the last connection normally
  // folds it into the main file and deletes it. The main file is searched after that.
  expectClean(folder.File().string() + "-wal");  // the journal holds this run's writes
  SaveManager::Instance().Close();
  expectClean(folder.File());
}

// Joins store and journal so that one comparison covers both. A missing journal reads as empty and
// adds nothing after the bar.
std::string StoreBytes(const std::filesystem::path& file) {
  return testsupport::ReadFile(file) + "|" + testsupport::ReadFile(file.string() + "-wal");
}

// One way to make a store unreadable: damage runs on the closed file, then the store is opened
// with openWith, and the reason given must contain the text in reason.
struct DamageCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> damage;
  const char* openWith;
  const char* reason;  // part of the stated reason, where it is ours to word
};

void FlipValueByte(const std::filesystem::path& file) {
  RawDb raw(file);
  // The longest value is taken so that its middle byte lies well inside the sealed data. The
  // update finds the row again by length, which flipping a bit does not change.
  std::vector<uint8_t> v = raw.Blob("SELECT v FROM kv ORDER BY length(v) DESC LIMIT 1");
  ASSERT_GT(v.size(), 100u);
  v[v.size() / 2] ^= 0x01;
  raw.PutBlobs("UPDATE kv SET v = ?1 WHERE length(v) = length(?1)", {v});
}

void Truncate(const std::filesystem::path& file) {
  // The front half stays, so the file still begins with a database header while later pages are
  // gone.
  std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

// A record sealed correctly whose text is not JSON: only the game's own key can make one.
void SealNonJson(const std::filesystem::path& file) {
  RawDb raw(file);
  std::vector<uint8_t> salt = raw.Blob("SELECT value FROM meta WHERE name = 'salt'");
  // Uses the store's own salt, password and round count to get the same key. With a different key
  // the record would fail to decrypt and the JSON check would not be reached.
  SaveCrypto crypto(kPassword, salt, savefixtures::kTestIterations);
  std::vector<uint8_t> k = crypto.HashName("ZMRPG");
  std::vector<uint8_t> n =
      crypto.Seal("ZMRPG", {reinterpret_cast<const char*>(k.data()), k.size()});
  raw.PutBlobs("INSERT OR REPLACE INTO kv(k, n, v) VALUES(?, ?, ?)",
               {k, n, crypto.Seal("{\"cut off", "ZMRPG")});
}

void Garbage(const std::filesystem::path& file) {
  testsupport::WriteFile(file, std::string(8192, 'x'));
}

// The key-derivation count is read from the file; a huge one would stall the start.
void AskForManyRounds(const std::filesystem::path& file) {
  RawDb(file).Exec("UPDATE meta SET value = 10000000 WHERE name = 'iterations'");
}

TEST(SaveManager, UnreadableStoreIsMovedAsideUntouchedAndReplaced) {
  const DamageCase cases[] = {
      {"flipped value byte", FlipValueByte, kPassword, "damaged"},
      {"wrong password", [](const std::filesystem::path&) {}, "another password", "password"},
      {"truncated file", Truncate, kPassword, ""},
      {"record not JSON", SealNonJson, kPassword, "not valid JSON"},
      {"not a database", Garbage, kPassword, ""},
      {"ten million key-derivation rounds", AskForManyRounds, kPassword, "10000000 key-derivation"},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Created inside the loop, so each case gets its own folder, singletons and log lines.
    StoreFolder folder;
    folder.Open();
    DataManager::Instance().LoadGameDate();
    DataManager::Instance().GetPlayerDate() = savefixtures::FullCharacter(9);
    ASSERT_EQ(DataManager::Instance().SaveGameDate(), 0);
    std::string oldUid = DataManager::Instance().PlayerUID();
    SaveManager::Instance().Close();
    c.damage(folder.File());
    // Taken after the damage: the file set aside must equal the damaged state, not the last good
    // one.
    std::string before = StoreBytes(folder.File());

    EXPECT_EQ(folder.NewRun(c.openWith), SaveManager::OpenResult::MovedAside);
    SaveManager& store = SaveManager::Instance();
    ASSERT_TRUE(store.MovedAsidePath().has_value());
    std::filesystem::path aside = *store.MovedAsidePath();
    EXPECT_EQ(aside.parent_path(), folder.Folder());
    EXPECT_NE(aside.filename().string().find("save.db.unreadable-"), std::string::npos);
    EXPECT_EQ(StoreBytes(aside), before);  // byte for byte
    EXPECT_FALSE(store.MovedAsideReason().empty());
    EXPECT_NE(store.MovedAsideReason().find(c.reason), std::string::npos)
        << store.MovedAsideReason();
    bool logged = false;
    for (const std::string& line : folder.Lines()) {
      logged = logged || line.find(aside.string()) != std::string::npos;
    }
    EXPECT_TRUE(logged);

    // The game goes on with fresh records on a fresh store.
    DataManager::Instance().LoadGameDate();
    EXPECT_NE(DataManager::Instance().PlayerUID(), oldUid);
    EXPECT_EQ(DataManager::Instance().GetPlayerDate(), DataManager::NewPlayerDate());
    EXPECT_EQ(DataManager::Instance().SaveGameDate(), 0);
    // The replacement was created with c.openWith, so in the wrong-password case it is that
    // password which opens it now.
    EXPECT_EQ(folder.NewRun(c.openWith), SaveManager::OpenResult::Opened);
    // One file was set aside, or three when its journal went along. The count also shows that the
    // second run moved nothing more.
    EXPECT_EQ(folder.AsideFiles().size(),
              std::filesystem::exists(aside.string() + "-wal") ? 3u : 1u);
  }
}

TEST(SaveManager, StoreMovedAsideForTheWrongPasswordStillOpensWithTheRightOne) {
  StoreFolder folder;
  folder.Open();
  DataManager::Instance().LoadGameDate();
  DataManager::Instance().GetPlayerDate() = savefixtures::FullCharacter(2);
  ASSERT_EQ(DataManager::Instance().SaveGameDate(), 0);
  std::string uid = DataManager::Instance().PlayerUID();
  ASSERT_EQ(folder.NewRun("wrong"), SaveManager::OpenResult::MovedAside);
  std::filesystem::path aside = *SaveManager::Instance().MovedAsidePath();

  // A separate instance, so the old store can be read while the singleton keeps the replacement
  // open.
  SaveManager old;
  EXPECT_EQ(old.Open(aside, kPassword), SaveManager::OpenResult::Opened);
  EXPECT_EQ(old.Load<std::string>("ZMRPG"), uid);
  EXPECT_EQ(old.Load<PlayerDate>(uid + "0"), savefixtures::FullCharacter(2));
}

// A journal whose store is gone (a run stopped between moving the two aside) would be thrown
// away by the database; it is kept instead.
// The newest backup that reads replaces a damaged store; a damaged newer backup is passed over
// and left as it is.
TEST(SaveManager, DamagedStoreRestoresTheNewestBackupThatReads) {
  StoreFolder folder;
  ASSERT_EQ(folder.Open(), SaveManager::OpenResult::Created);
  SaveManager& store = SaveManager::Instance();
  // Four backups with three kept leaves generations 4, 3 and 2, with 4 in ".backup-1". Generation
  // 5 is never backed up, so it is lost with the store.
  for (int generation = 1; generation <= 4; ++generation) {
    store.Save("Generation", int64_t{generation});
    store.BackUp();
  }
  store.Save("Generation", int64_t{5});
  EXPECT_EQ(store.Backups().size(), 3u);  // 4, 3 and 2
  // Each backup is one file: nothing else is left beside the store.
  EXPECT_EQ(folder.AsideFiles().size(), 3u);
  // The store must let go of its file before the garbage is written over it.
  SaveManager::ResetInstance();
  testsupport::WriteFile(folder.File(), "garbage");
  const std::filesystem::path newest = folder.File().string() + ".backup-1";
  testsupport::WriteFile(newest, "a backup the disk ate");

  ASSERT_EQ(folder.Open(), SaveManager::OpenResult::Restored);
  SaveManager& again = SaveManager::Instance();
  // Backup 1 held generation 4 but is overwritten above, so backup 2 with generation 3 is the
  // newest that reads.
  EXPECT_EQ(again.Load<int64_t>("Generation"), 3);
  EXPECT_EQ(again.RestoredFrom(), folder.File().string() + ".backup-2");
  EXPECT_EQ(testsupport::ReadFile(newest), "a backup the disk ate");
  ASSERT_TRUE(again.MovedAsidePath().has_value());
  EXPECT_EQ(testsupport::ReadFile(*again.MovedAsidePath()), "garbage");
}

TEST(SaveManager, JournalWithoutItsStoreIsKept) {
  StoreFolder folder;
  std::string journal(5000, '\x5a');
  testsupport::WriteFile(folder.File().string() + "-wal", journal);
  EXPECT_EQ(folder.Open(), SaveManager::OpenResult::Created);
  // AsideFiles ignores "save.db-wal", so the one file found must be the journal under a new name.
  std::vector<std::filesystem::path> kept = folder.AsideFiles();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(testsupport::ReadFile(kept[0]), journal);
  EXPECT_NE(kept[0].filename().string().find("orphan"), std::string::npos);
}

}  // namespace
