#include "save/SaveManager.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/Log.h"
#include "save/SaveCrypto.h"
#include "save/SaveJournal.h"

namespace {

constexpr int kFormat = 1;
constexpr std::string_view kCheckText = "velmorra save store";
constexpr std::string_view kCheckName = "\x01check";
// The number of saves (committed batches) the store has had; backups carry theirs.
constexpr const char* kSavesName = "saves";
// Images live beside the records under names no record key can take.
constexpr std::string_view kImagePrefix = "\x01image:";
constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::unique_ptr<SaveManager> gInstance;

// The file's content is bad (as opposed to the file being unreachable): move it aside.
using StoreDamaged = SaveUnreadableError;

// The errors that say the file could not be reached or written (full disk, locks, rights,
// I/O). Every other error means the file is not a readable store of ours: "not a database",
// "malformed", "unsupported file format", a schema that lacks our columns.
bool IsDamage(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_INTERRUPT:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_NOLFS:
      return false;
    default:
      return true;
  }
}

[[noreturn]] void RaiseText(int rc, const std::string& text) {
  if (IsDamage(rc)) throw StoreDamaged(text);
  throw SaveStoreError(text);
}

[[noreturn]] void Raise(sqlite3* db, int rc, const std::string& what) {
  RaiseText(rc, "save store: " + what + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

std::string_view AsText(const SaveCrypto::Bytes& b) {
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

/// A prepared statement that resets itself after each use.
class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, const char* sql) : db_(db) {
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    if (rc != SQLITE_OK) Raise(db, rc, "prepare");
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(Statement&& o) noexcept : db_(o.db_), stmt_(o.stmt_) { o.stmt_ = nullptr; }
  Statement& operator=(Statement&& o) noexcept {
    std::swap(db_, o.db_);
    std::swap(stmt_, o.stmt_);
    return *this;
  }

  Statement& Bind(int index, std::string_view blob) {
    sqlite3_bind_blob(stmt_, index, blob.data(), static_cast<int>(blob.size()), SQLITE_STATIC);
    return *this;
  }
  Statement& BindText(int index, std::string_view text) {
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    return *this;
  }
  Statement& Bind(int index, int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
    return *this;
  }
  /// True while there is a row; throws on errors.
  bool Step(const char* what) {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    if (rc != SQLITE_DONE) Raise(db_, rc, what);
    return false;
  }
  void Done() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  std::string_view Blob(int column) const {
    const void* data = sqlite3_column_blob(stmt_, column);
    int size = sqlite3_column_bytes(stmt_, column);
    return {static_cast<const char*>(data), static_cast<size_t>(size)};
  }
  std::string Text(int column) const {
    const unsigned char* t = sqlite3_column_text(stmt_, column);
    return t ? reinterpret_cast<const char*>(t) : "";
  }
  int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  int Type(int column) const { return sqlite3_column_type(stmt_, column); }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
};

std::string DateStamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, const std::string& suffix) {
  return std::filesystem::path(p.string() + suffix);
}

/// A name next to the original that is not taken yet, with or without journal files.
std::filesystem::path AsideName(const std::filesystem::path& file, const std::string& kind) {
  std::string base = file.string() + "." + kind + "-" + DateStamp();
  for (int n = 1;; ++n) {
    std::filesystem::path candidate = n == 1 ? base : base + "-" + std::to_string(n);
    if (!std::filesystem::exists(candidate) &&
        !std::filesystem::exists(WithSuffix(candidate, "-wal"))) {
      return candidate;
    }
  }
}

/// Copies a file to a name that is not taken. A signal arriving during the copy interrupts it
/// (the library does not go on by itself); the copy then starts again.
void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  for (int attempt = 1;; ++attempt) {
    std::error_code ec;
    if (std::filesystem::copy_file(from, to, ec)) return;
    if (ec != std::errc::interrupted || attempt == 10) {
      throw std::filesystem::filesystem_error("cannot copy file", from, to, ec);
    }
    std::filesystem::remove(to, ec);
  }
}

/// The whole file, or nothing when there is none.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Makes the renames themselves durable before anything new is written.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  std::filesystem::rename(from, to, ec);
  if (ec) {
    throw SaveStoreError("save store: could not move " + from.string() + " to " + to.string() +
                         ": " + ec.message());
  }
}

}  // namespace

struct SaveManager::Store {
  sqlite3* db = nullptr;
  std::unique_ptr<SaveCrypto> crypto;
  Statement put, get, has, clear;
  int batchDepth = 0;
  bool batchFailed = false;
  bool batchCounts = false;  ///< the open batch writes the character: its commit is a save

  ~Store() {
    put = Statement();
    get = Statement();
    has = Statement();
    clear = Statement();
    sqlite3_close_v2(db);
  }

  /// While the store is unchecked, closing must not fold the journal into the file: an
  /// unreadable store is moved aside byte for byte.
  void KeepJournalOnClose(bool keep) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
  }

  void Exec(const char* sql) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Raise(db, rc, sql);
  }

  void Put(std::string_view name, std::string_view plain) {
    SaveCrypto::Bytes k = crypto->HashName(name);
    SaveCrypto::Bytes n = crypto->Seal(name, AsText(k));
    SaveCrypto::Bytes v = crypto->Seal(plain, name);
    put.Bind(1, AsText(k)).Bind(2, AsText(n)).Bind(3, AsText(v));
    put.Step("write");
  }

  std::optional<std::string> Get(std::string_view name) {
    SaveCrypto::Bytes k = crypto->HashName(name);
    get.Bind(1, AsText(k));
    if (!get.Step("read")) return std::nullopt;
    std::string_view sealed = get.Blob(0);
    std::string plain;
    bool ok =
        crypto->Unseal(reinterpret_cast<const uint8_t*>(sealed.data()), sealed.size(), name, plain);
    get.Done();
    if (!ok) throw StoreDamaged("save store: a saved value is damaged or sealed under another key");
    return plain;
  }

  bool Has(std::string_view name) {
    SaveCrypto::Bytes k = crypto->HashName(name);
    has.Bind(1, AsText(k));
    bool found = has.Step("look up");
    if (found) has.Done();
    return found;
  }
};

namespace {

using Store = SaveManager::Store;

constexpr const char* kMetaTable = "CREATE TABLE meta(name TEXT PRIMARY KEY, value BLOB NOT NULL)";
constexpr const char* kKvTable =
    "CREATE TABLE kv(k BLOB PRIMARY KEY, n BLOB NOT NULL, v BLOB NOT NULL)";

/// The schema as "type name table sql" lines.
std::set<std::string> Schema(Store& s) {
  Statement q(s.db, "SELECT type, name, tbl_name, sql FROM sqlite_master");
  std::set<std::string> entries;
  while (q.Step("read the schema")) {
    entries.insert(q.Text(0) + " " + q.Text(1) + " " + q.Text(2) + " " + q.Text(3));
  }
  return entries;
}

/// Exactly our two tables and their key indexes: a trigger, view or extra table planted in the
/// file would run or hide things on every write.
const std::set<std::string>& OurSchema() {
  static const std::set<std::string> schema = {
      std::string("table meta meta ") + kMetaTable,
      "index sqlite_autoindex_meta_1 meta ",
      std::string("table kv kv ") + kKvTable,
      "index sqlite_autoindex_kv_1 kv ",
  };
  return schema;
}

void Create(Store& s, std::string_view password, int iterations) {
  s.Exec("PRAGMA journal_mode = WAL");
  s.Exec("PRAGMA synchronous = FULL");
  SaveCrypto::Bytes salt = SaveCrypto::RandomBytes(SaveCrypto::kSaltSize);
  s.crypto = std::make_unique<SaveCrypto>(password, salt, iterations);
  SaveCrypto::Bytes check = s.crypto->Seal(kCheckText, kCheckName);
  s.Exec("BEGIN IMMEDIATE");
  s.Exec(kMetaTable);
  s.Exec(kKvTable);
  Statement meta(s.db, "INSERT INTO meta(name, value) VALUES(?, ?)");
  meta.BindText(1, "format").Bind(2, int64_t{kFormat}).Step("write");
  meta.BindText(1, "iterations").Bind(2, int64_t{iterations}).Step("write");
  meta.BindText(1, "salt").Bind(2, AsText(salt)).Step("write");
  meta.BindText(1, "check").Bind(2, AsText(check)).Step("write");
  meta.BindText(1, kSavesName).Bind(2, int64_t{0}).Step("write");
  s.Exec("COMMIT");
}

/// Checks a store that exists: its database, its key data, and that every value opens.
/// The whole database, indexes included (a quick check skips them, and a damaged key index
/// hides records), and exactly our schema. Cheap at the size of a save.
void CheckDatabase(Store& s) {
  {
    Statement q(s.db, "PRAGMA integrity_check(1)");
    std::string first = q.Step("check the database") ? q.Text(0) : "";
    q.Done();
    if (first != "ok") throw StoreDamaged("save store: database check failed: " + first);
  }
  if (Schema(s) != OurSchema()) {
    throw StoreDamaged("save store: the file holds tables, indexes or triggers of its own");
  }
}

void Check(Store& s, std::string_view password) {
  CheckDatabase(s);
  int64_t format = 0, iterations = 0;
  SaveCrypto::Bytes salt, check;
  Statement meta(s.db, "SELECT name, value FROM meta");
  while (meta.Step("read the key data")) {
    std::string name = meta.Text(0);
    std::string_view blob = meta.Blob(1);
    if (name == "format") format = meta.Int(1);
    if (name == "iterations") iterations = meta.Int(1);
    if (name == "salt") salt.assign(blob.begin(), blob.end());
    if (name == "check") check.assign(blob.begin(), blob.end());
    if (name == kSavesName && (meta.Type(1) != SQLITE_INTEGER || meta.Int(1) < 0)) {
      throw StoreDamaged("save store: the save count is damaged");
    }
  }
  if (format != kFormat || salt.size() != SaveCrypto::kSaltSize || check.empty()) {
    throw StoreDamaged("save store: the key data is missing or damaged");
  }
  // The count comes from the file: a damaged or planted one must not stall the start.
  if (iterations < 1 || iterations > SaveManager::kMaxIterations) {
    throw StoreDamaged("save store: the key data asks for " + std::to_string(iterations) +
                       " key-derivation rounds (this game uses " +
                       std::to_string(SaveManager::kDefaultIterations) + ", at most " +
                       std::to_string(SaveManager::kMaxIterations) + ")");
  }
  s.crypto = std::make_unique<SaveCrypto>(password, salt, static_cast<int>(iterations));
  std::string plain;
  if (!s.crypto->Unseal(check.data(), check.size(), kCheckName, plain) || plain != kCheckText) {
    throw StoreDamaged("save store: wrong password, or the key data is damaged");
  }
  Statement rows(s.db, "SELECT k, n, v FROM kv");
  while (rows.Step("read the values")) {
    std::string_view k = rows.Blob(0), n = rows.Blob(1), v = rows.Blob(2);
    std::string name, value;
    bool ok = s.crypto->Unseal(reinterpret_cast<const uint8_t*>(n.data()), n.size(), k, name) &&
              AsText(s.crypto->HashName(name)) == k &&
              s.crypto->Unseal(reinterpret_cast<const uint8_t*>(v.data()), v.size(), name, value);
    if (!ok) throw StoreDamaged("save store: a saved value is damaged");
    if (!name.starts_with(kImagePrefix) && !RecordJson::IsJson(value)) {
      throw StoreDamaged("save store: a saved record is not valid JSON");
    }
  }
}

int64_t SaveCount(Store& s) {
  Statement q(s.db, "SELECT value FROM meta WHERE name = 'saves'");
  if (!q.Step("read the save count")) return -1;
  const int64_t saves = q.Type(0) == SQLITE_INTEGER ? q.Int(0) : -1;
  q.Done();
  return saves;
}

std::string Salt(Store& s) {
  Statement q(s.db, "SELECT value FROM meta WHERE name = 'salt'");
  if (!q.Step("read the key data")) return "";
  std::string salt(q.Blob(0));
  q.Done();
  return salt;
}

/// Opens a store file that exists and checks it. A file without our tables (0 bytes, 1 byte,
/// anything) is not a store: new stores are made whole by CreateStoreFile.
std::unique_ptr<Store> OpenStore(const std::filesystem::path& file, std::string_view password) {
  auto s = std::make_unique<Store>();
  int rc =
      sqlite3_open_v2(file.c_str(), &s->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) Raise(s->db, rc, "cannot open " + file.string());
  sqlite3_extended_result_codes(s->db, 1);
  s->KeepJournalOnClose(true);
  sqlite3_busy_timeout(s->db, 2000);
  if (sqlite3_db_readonly(s->db, "main") == 1) {
    throw SaveStoreError("save store: " + file.string() + " is read-only");
  }
  if (Schema(*s).empty()) throw StoreDamaged("save store: the file holds no save");
  Check(*s, password);
  s->Exec("PRAGMA journal_mode = WAL");
  s->Exec("PRAGMA synchronous = FULL");
  s->KeepJournalOnClose(false);
  s->put = Statement(s->db,
                     "INSERT INTO kv(k, n, v) VALUES(?, ?, ?) "
                     "ON CONFLICT(k) DO UPDATE SET n = excluded.n, v = excluded.v");
  s->get = Statement(s->db, "SELECT v FROM kv WHERE k = ?");
  s->has = Statement(s->db, "SELECT 1 FROM kv WHERE k = ?");
  s->clear = Statement(s->db, "DELETE FROM kv");
  return s;
}

/// The name a new store is made under before it is renamed into place.
std::filesystem::path NewStorePath(const std::filesystem::path& file) {
  return WithSuffix(file, ".new");
}

std::filesystem::path BackupPath(const std::filesystem::path& file, int generation) {
  return WithSuffix(file, ".backup-" + std::to_string(generation));
}

/// Removes files this run made itself (a restored copy that did not pass, a half-made backup).
void RemoveOwnFiles(const std::filesystem::path& file) {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    std::filesystem::remove(WithSuffix(file, suffix), ec);
  }
}

/// Makes a new store completely in a file of its own and renames it into place, so a run
/// stopped at any point leaves no store or a whole one, never an empty file that would read as
/// a damaged save on the next start.
void CreateStoreFile(const std::filesystem::path& file, std::string_view password, int iterations) {
  const std::filesystem::path fresh = NewStorePath(file);
  RemoveOwnFiles(fresh);
  try {
    Store s;
    int rc =
        sqlite3_open_v2(fresh.c_str(), &s.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) Raise(s.db, rc, "cannot create " + fresh.string());
    sqlite3_extended_result_codes(s.db, 1);
    Create(s, password, iterations);
    // Closing folds the journal into the file and syncs it.
  } catch (const SaveStoreError& e) {
    RemoveOwnFiles(fresh);
    throw SaveStoreError(e.what());  // nothing of the player's is damaged
  }
  Rename(fresh, file);
  SyncFolder(file.parent_path());
}

/// What a backup file says of itself, read without the key.
struct BackupInfo {
  bool sound = false;
  int64_t saves = -1;  ///< -1: a store of a version that did not count
  std::string salt;    ///< the store it was copied from (a new store has a new salt)
};

/// Copies the database `from` into a new file `to` page by page with SQLite's backup API, so a
/// store that is open and in WAL mode is copied as one consistent state.
void CopyDatabase(sqlite3* from, const std::filesystem::path& to) {
  sqlite3* dst = nullptr;
  int rc = sqlite3_open_v2(to.c_str(), &dst, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_backup* b = sqlite3_backup_init(dst, "main", from, "main");
    if (!b) {
      rc = sqlite3_errcode(dst);
    } else {
      rc = sqlite3_backup_step(b, -1);
      int finish = sqlite3_backup_finish(b);
      if (rc == SQLITE_DONE) rc = finish;
    }
  }
  // The copy takes the store's WAL mode; a backup is one file that needs no journal beside it
  // (a restore copies the file alone and opens it in WAL mode again).
  if (rc == SQLITE_OK)
    rc = sqlite3_exec(dst, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
  std::string error = dst ? sqlite3_errmsg(dst) : sqlite3_errstr(rc);
  sqlite3_close_v2(dst);
  if (rc != SQLITE_OK && rc != SQLITE_DONE) {
    throw SaveStoreError("save store: cannot write the backup " + to.string() + ": " + error);
  }
}

/// Whether a backup file passes the database checks (its values were checked when its store
/// was opened; this catches a copy damaged since).
BackupInfo ReadBackupInfo(const std::filesystem::path& file) {
  BackupInfo info;
  Store s;
  if (sqlite3_open_v2(file.c_str(), &s.db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    return info;
  }
  try {
    CheckDatabase(s);
    info.saves = SaveCount(s);
    info.salt = Salt(s);
    info.sound = true;
  } catch (const SaveStoreError&) {
  }
  return info;
}

bool BackupIsSound(const std::filesystem::path& file) {
  return ReadBackupInfo(file).sound;
}

}  // namespace

SaveManager& SaveManager::Instance() {
  if (!gInstance) gInstance = std::make_unique<SaveManager>();
  return *gInstance;
}

void SaveManager::ResetInstance() {
  gInstance.reset();
}

SaveManager::SaveManager() = default;
SaveManager::~SaveManager() {
  Close();
}

bool SaveManager::IsOpen() const {
  return store_ != nullptr;
}

void SaveManager::Close() {
  store_.reset();
  std::fill(password_.begin(), password_.end(), '\0');
  password_.clear();
}

SaveManager::OpenResult SaveManager::Open(std::filesystem::path dbFile, std::string password,
                                          int newStoreIterations) {
  Close();
  newStoreIterations_ = std::clamp(newStoreIterations, 1, kMaxIterations);
  movedAside_.reset();
  movedAsideReason_.clear();
  restoredFrom_.reset();
  damage_ = Damage::None;
  file_ = std::move(dbFile);
  password_ = std::move(password);
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  if (ec) throw SaveStoreError("save store: cannot create " + file_.parent_path().string());
  RemoveOwnFiles(NewStorePath(file_));  // a store being made when the last run stopped

  // A journal without its database belongs to a store that was being moved aside when the
  // run stopped; the database would discard it, so it is kept aside instead.
  std::filesystem::path journal = WithSuffix(file_, "-wal");
  if (!std::filesystem::exists(file_) && std::filesystem::exists(journal) &&
      std::filesystem::file_size(journal, ec) > 0) {
    std::filesystem::path aside = AsideName(file_, "orphan");
    Rename(journal, WithSuffix(aside, "-wal"));
    SyncFolder(file_.parent_path());
    engine::Log::Warning("save: a journal without its store was kept as " +
                         WithSuffix(aside, "-wal").string());
  }

  OpenResult result = OpenResult::Opened;
  try {
    if (!std::filesystem::exists(file_)) {
      CreateStoreFile(file_, password_, newStoreIterations_);
      result = OpenResult::Created;
    } else if (std::optional<std::string> bad = SaveJournal::Damage(ReadAll(journal))) {
      damage_ = Damage::Journal;
      throw StoreDamaged("save store: " + *bad);
    }
    Adopt(OpenStore(file_, password_));
    if (result == OpenResult::Opened) CompareWithBackups();
    engine::Log::Info(std::string("save: ") +
                      (result == OpenResult::Created ? "created " : "opened ") + file_.string());
    return result;
  } catch (const StoreDamaged& e) {
    store_.reset();
    if (damage_ == Damage::None) damage_ = Damage::Unreadable;
    MoveFilesAside(e.what());
  }
  return Recover();
}

void SaveManager::Adopt(std::unique_ptr<Store> store) {
  store_ = std::move(store);
  if (!recordCheck_) return;
  try {
    recordCheck_(*this);
  } catch (const StoreDamaged&) {
    // Moving aside must keep the file byte for byte, journal included.
    store_->KeepJournalOnClose(true);
    throw;
  }
}

void SaveManager::CompareWithBackups() {
  Store& s = Require();
  const int64_t saves = ::SaveCount(s);
  const std::string salt = Salt(s);
  for (const std::filesystem::path& backup : Backups()) {
    const BackupInfo info = ReadBackupInfo(backup);
    if (!info.sound || info.salt != salt || info.saves <= saves) continue;
    // A backup is a copy of this store: a store behind it was rolled back (a journal cut
    // short, an older copy put in its place).
    s.KeepJournalOnClose(true);
    damage_ = Damage::Older;
    throw StoreDamaged("save store: the store has " + std::to_string(saves) +
                       " saves, its backup " + backup.filename().string() + " has " +
                       std::to_string(info.saves));
  }
}

SaveManager::OpenResult SaveManager::Recover() {
  // The newest state first: by the saves each backup counts, then by generation.
  std::vector<std::pair<std::filesystem::path, int64_t>> backups;
  for (const std::filesystem::path& backup : Backups()) {
    backups.emplace_back(backup, ReadBackupInfo(backup).saves);
  }
  std::stable_sort(backups.begin(), backups.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  if (damage_ == Damage::Journal && movedAside_ &&
      RestoreJournalCut(backups.empty() ? -1 : backups.front().second)) {
    return OpenResult::Restored;
  }
  for (const auto& [backup, saves] : backups) {
    try {
      CopyFile(backup, file_);
      Adopt(OpenStore(file_, password_));
      std::error_code ec;
      restoredFrom_ = backup;
      restoredTime_ = std::filesystem::last_write_time(backup, ec);
      engine::Log::Warning("save: restored the backup " + backup.string());
      return OpenResult::Restored;
    } catch (const StoreDamaged& e) {
      engine::Log::Warning("save: the backup " + backup.string() + " cannot be read either (" +
                           e.what() + ")");
    } catch (const std::filesystem::filesystem_error& e) {
      throw SaveStoreError("save store: cannot restore " + backup.string() + ": " + e.what());
    }
    store_.reset();
    RemoveOwnFiles(file_);  // only the copy made just now
  }
  try {
    CreateStoreFile(file_, password_, newStoreIterations_);
    Adopt(OpenStore(file_, password_));
  } catch (const StoreDamaged& e) {
    throw SaveStoreError(e.what());
  }
  engine::Log::Warning("save: no good backup; a new store is begun");
  return OpenResult::MovedAside;
}

bool SaveManager::RestoreJournalCut(int64_t newestBackupSaves) {
  // The store as the database reads it: its file and its journal up to the damage. Taken
  // when it is at least as new as every backup.
  const std::filesystem::path aside = *movedAside_;
  try {
    CopyFile(aside, file_);
    CopyFile(WithSuffix(aside, "-wal"), WithSuffix(file_, "-wal"));
    Adopt(OpenStore(file_, password_));
    if (::SaveCount(*store_) >= newestBackupSaves) {
      Checkpoint();  // the damaged rest of the journal goes; the copy aside keeps it
      std::error_code ec;
      restoredFrom_ = aside;
      restoredTime_ = std::filesystem::last_write_time(WithSuffix(aside, "-wal"), ec);
      engine::Log::Warning("save: kept the saves the journal holds up to its damage");
      return true;
    }
  } catch (const SaveStoreError& e) {
    engine::Log::Warning(std::string("save: the store up to its journal's damage cannot be "
                                     "read either (") +
                         e.what() + ")");
  } catch (const std::filesystem::filesystem_error& e) {
    throw SaveStoreError("save store: cannot restore " + aside.string() + ": " + e.what());
  }
  if (store_) store_->KeepJournalOnClose(true);
  store_.reset();
  RemoveOwnFiles(file_);
  return false;
}

void SaveManager::MoveFilesAside(const std::string& reason) {
  std::filesystem::path aside = AsideName(file_, "unreadable");
  if (std::filesystem::exists(file_)) Rename(file_, aside);
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path from = WithSuffix(file_, suffix);
    if (std::filesystem::exists(from)) Rename(from, WithSuffix(aside, suffix));
  }
  SyncFolder(file_.parent_path());
  movedAside_ = aside;
  movedAsideReason_ = reason;
  engine::Log::Error("save: the store " + file_.string() + " cannot be read (" + reason +
                     "); it was moved to " + aside.string());
}

SaveManager::OpenResult SaveManager::MoveAside(const std::string& reason) {
  Require().KeepJournalOnClose(true);
  store_.reset();
  restoredFrom_.reset();
  damage_ = Damage::Unreadable;
  MoveFilesAside(reason);
  return Recover();
}

void SaveManager::BackUp() {
  Store& s = Require();
  if (s.batchDepth > 0) throw SaveStoreError("save store: no backup inside a batch");
  KeepBackupsOfOtherStores(Salt(s));
  const std::filesystem::path fresh = WithSuffix(file_, ".backup-new");
  RemoveOwnFiles(fresh);  // a half-made one of a run that stopped
  try {
    CopyDatabase(s.db, fresh);
  } catch (const SaveStoreError&) {
    RemoveOwnFiles(fresh);
    throw;
  }
  const bool sound = BackupIsSound(fresh);
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::error_code ec;
    std::filesystem::remove(WithSuffix(fresh, suffix), ec);
  }
  if (!sound) {
    RemoveOwnFiles(fresh);
    throw SaveStoreError("save store: the new backup did not pass its check; the old ones stay");
  }
  // Newest first: the oldest generation falls off the end.
  for (int generation = kBackupGenerations - 1; generation >= 1; --generation) {
    const std::filesystem::path from = BackupPath(file_, generation);
    if (std::filesystem::exists(from)) Rename(from, BackupPath(file_, generation + 1));
  }
  Rename(fresh, BackupPath(file_, 1));
  SyncFolder(file_.parent_path());
}

void SaveManager::KeepBackupsOfOtherStores(const std::string& salt) {
  // Backups of a store this one did not come from (one that could not be read, one under
  // another password) hold a character this store never held: they are kept, not rotated away.
  bool moved = false;
  for (const std::filesystem::path& backup : Backups()) {
    const BackupInfo info = ReadBackupInfo(backup);
    if (info.sound && info.salt == salt) continue;
    const std::filesystem::path aside = AsideName(file_, "earlier-backup");
    Rename(backup, aside);
    moved = true;
    engine::Log::Warning("save: the backup " + backup.string() +
                         " is not of this store; it was kept as " + aside.string());
  }
  if (moved) SyncFolder(file_.parent_path());
}

int64_t SaveManager::SaveCount() {
  return ::SaveCount(Require());
}

void SaveManager::Checkpoint() {
  Store& s = Require();
  if (s.batchDepth > 0) throw SaveStoreError("save store: no checkpoint inside a batch");
  int rc = sqlite3_wal_checkpoint_v2(s.db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) Raise(s.db, rc, "fold the journal into the store");
}

std::vector<std::filesystem::path> SaveManager::Backups() const {
  std::vector<std::filesystem::path> found;
  for (int generation = 1; generation <= kBackupGenerations; ++generation) {
    if (std::filesystem::exists(BackupPath(file_, generation))) {
      found.push_back(BackupPath(file_, generation));
    }
  }
  return found;
}

SaveManager::Store& SaveManager::Require() {
  if (!store_) throw SaveStoreError("save store: not open");
  return *store_;
}

bool SaveManager::IsCunZai(const std::string& key) {
  return Require().Has(key);
}

std::vector<std::string> SaveManager::Keys() {
  Store& s = Require();
  Statement rows(s.db, "SELECT k, n FROM kv");
  std::vector<std::string> names;
  while (rows.Step("read the keys")) {
    std::string_view k = rows.Blob(0), n = rows.Blob(1);
    std::string name;
    if (!s.crypto->Unseal(reinterpret_cast<const uint8_t*>(n.data()), n.size(), k, name)) {
      throw StoreDamaged("save store: a key name is damaged");
    }
    if (!name.starts_with(kImagePrefix)) names.push_back(std::move(name));
  }
  return names;
}

void SaveManager::PutRecord(const std::string& key, const std::string& json) {
  Require().Put(key, json);
}

std::optional<std::string> SaveManager::GetRecord(const std::string& key) {
  return Require().Get(key);
}

bool SaveManager::SaveImage(const std::vector<uint8_t>& png, const std::string& name) {
  if (png.size() < sizeof kPngSignature ||
      !std::equal(std::begin(kPngSignature), std::end(kPngSignature), png.begin())) {
    return false;
  }
  Require().Put(std::string(kImagePrefix) + name,
                {reinterpret_cast<const char*>(png.data()), png.size()});
  return true;
}

std::optional<std::vector<uint8_t>> SaveManager::LoadImage(const std::string& name) {
  std::optional<std::string> bytes = Require().Get(std::string(kImagePrefix) + name);
  if (!bytes) return std::nullopt;
  return std::vector<uint8_t>(bytes->begin(), bytes->end());
}

void SaveManager::Clear() {
  Store& s = Require();
  s.clear.Step("clear");
  s.Exec("UPDATE meta SET value = 0 WHERE name = 'saves'");
  // The backups would take the emptied store's place at the next start.
  for (const std::filesystem::path& backup : Backups()) RemoveOwnFiles(backup);
}

SaveManager::Batch::Batch(SaveManager& manager, Counted counted) : manager_(manager) {
  Store& s = manager_.Require();
  if (s.batchDepth == 0) {
    s.Exec("BEGIN IMMEDIATE");
    s.batchFailed = false;
    s.batchCounts = false;
  }
  s.batchCounts = s.batchCounts || counted == Counted::Yes;
  ++s.batchDepth;
}

namespace {

/// Ends a failed transaction. SQLite may already have rolled it back itself (a full disk at
/// COMMIT does), and a ROLLBACK then would only replace the real error with "no transaction".
void RollBack(sqlite3* db) {
  if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace

void SaveManager::Batch::Commit() {
  Store& s = manager_.Require();
  done_ = true;
  if (--s.batchDepth > 0) return;
  if (s.batchFailed) {
    RollBack(s.db);
    throw SaveStoreError("save store: part of the batch failed; nothing was written");
  }
  // Each save counts, in the same transaction as what it wrote (stores of an earlier version
  // begin counting here).
  int rc = SQLITE_OK;
  if (s.batchCounts) {
    rc = sqlite3_exec(s.db,
                      "INSERT INTO meta(name, value) VALUES('saves', 1) "
                      "ON CONFLICT(name) DO UPDATE SET value = value + 1",
                      nullptr, nullptr, nullptr);
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(s.db, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    const std::string why = std::string("save store: commit: ") + sqlite3_errmsg(s.db);
    RollBack(s.db);
    RaiseText(rc, why);
  }
}

SaveManager::Batch::~Batch() {
  if (done_ || !manager_.store_) return;
  Store& s = *manager_.store_;
  if (s.batchDepth <= 0) return;  // the store was replaced while the batch was open
  if (--s.batchDepth > 0) {
    s.batchFailed = true;  // the outer batch must not commit half of it
    return;
  }
  RollBack(s.db);
}
