#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "save/RecordJson.h"
#include "save/SaveStoreError.h"

/// The encrypted key-value save store: one SQLite file, one sealed value per key.
///
/// Values are the records' JSON text sealed with AES-256-GCM (a fresh nonce per write, the key
/// name as associated data) under a key derived once per Open from the password and a random
/// salt kept in the file. Key names are stored only as a keyed hash. A store that cannot be
/// read is never written to: it is moved aside under a dated name next to the original, and
/// the newest good state takes its place (a fresh store when there is none);
/// MovedAsidePath() and RestoredFrom() tell the caller so the player can be told.
/// BackUp() keeps three generations beside the store: "<file>.backup-1" (newest) to "-3".
class SaveManager {
 public:
  static SaveManager& Instance();
  static void ResetInstance();
  SaveManager();
  ~SaveManager();
  SaveManager(const SaveManager&) = delete;
  SaveManager& operator=(const SaveManager&) = delete;

  enum class OpenResult {
    Opened = 0,      ///< an existing store, checked and readable
    Created = 1,     ///< there was none; a fresh store was made
    MovedAside = 2,  ///< the store could not be read; it was moved aside and a fresh one made
    Restored = 3,    ///< the store could not be read; it was moved aside and a backup restored
  };

  /// Why the last Open or MoveAside put the store aside.
  enum class Damage {
    None,
    Unreadable,  ///< the file, a value or the records cannot be read
    Older,       ///< the store has fewer saves than its backup: it was rolled back
    Journal,     ///< its journal is damaged, and saves after the damage would be lost
  };

  static constexpr int kBackupGenerations = 3;

  /// Key-derivation rounds of a new store: about 30 ms once per run.
  static constexpr int kDefaultIterations = 100000;
  /// The most rounds a store file may ask for: the count comes from the file, and a damaged
  /// or planted one must not stall the start before the key turns out wrong.
  static constexpr int kMaxIterations = 2 * kDefaultIterations;

  /// Opens (or creates) the store at `dbFile`, checking its journal, the whole database, its
  /// schema, every value in it, then the record check, and that it has as many saves as its
  /// newest backup. A new store is made whole under another name and renamed into place. Throws SaveStoreError only when no usable store
  /// can be had at all (folder not writable, the damaged file could not be moved).
  /// `newStoreIterations` applies only to a store made now; an existing store keeps the count
  /// it was made with. A file that exists is never written over, however small.
  OpenResult Open(std::filesystem::path dbFile, std::string password,
                  int newStoreIterations = kDefaultIterations);
  /// Closes the store (a clean close folds the journal into the file).
  void Close();
  bool IsOpen() const;
  const std::filesystem::path& File() const { return file_; }

  /// Checks the records of a store that opened (the save-data holder knows which belong
  /// together); throws SaveUnreadableError when they cannot be the game's. Run by Open on the
  /// store and on each backup it tries.
  using RecordCheck = std::function<void(SaveManager&)>;
  void SetRecordCheck(RecordCheck check) { recordCheck_ = std::move(check); }

  /// What put the store aside, since the last Open (None when nothing did).
  Damage DamageKind() const { return damage_; }
  /// Where the last unreadable store was moved, since the last Open.
  const std::optional<std::filesystem::path>& MovedAsidePath() const { return movedAside_; }
  /// Why it could not be read (empty when nothing was moved).
  const std::string& MovedAsideReason() const { return movedAsideReason_; }
  /// The backup that took the damaged store's place, and when that backup was made. After a
  /// damaged journal it can be the store aside itself, read up to the damage.
  const std::optional<std::filesystem::path>& RestoredFrom() const { return restoredFrom_; }
  std::filesystem::file_time_type RestoredTime() const { return restoredTime_; }

  /// Used when a record turns out unreadable after Open: moves the open store aside like Open
  /// does and restores the newest good backup, or begins a fresh store.
  OpenResult MoveAside(const std::string& reason);

  /// Copies the store as it is now into a new newest backup generation (SQLite's backup API,
  /// checked before it replaces anything); the oldest of three falls away. Throws
  /// SaveStoreError when it cannot (the older backups then stay as they were).
  void BackUp();
  /// How many saves (committed batches) the store has had since it was made; -1 for a store of
  /// an earlier version that has not saved since.
  int64_t SaveCount();

  /// Folds the journal into the store file and empties it (after each autosave), so a damaged
  /// journal can cost at most the saves since. Throws SaveStoreError when it cannot.
  void Checkpoint();

  /// The backup files there are, newest first.
  std::vector<std::filesystem::path> Backups() const;

  /// The names of all records in the store (not the images).
  std::vector<std::string> Keys();

  bool IsCunZai(const std::string& key);

  template <class T>
  void Save(const std::string& key, const T& value) {
    PutRecord(key, RecordJson::Write(value));
  }
  void Save(const std::string& key, float value) { PutRecord(key, RecordJson::Write(value)); }
  void Save(const std::string& key, const char* value) { Save(key, std::string(value)); }

  /// The record under `key`, or a default-made one when the key is missing. Throws
  /// SaveUnreadableError when the value cannot be read as a T.
  template <class T>
  T Load(const std::string& key) {
    T value{};
    LoadInto(key, value);
    return value;
  }
  /// The float under `key`, or `fallback` when the key is missing.
  float LoadFloat(const std::string& key, float fallback = 0.0f) {
    float value = fallback;
    LoadInto(key, value);
    return value;
  }
  /// Fills `target` with the members saved under `key`; false (target untouched) when the key
  /// is missing.
  template <class T>
  bool LoadInto(const std::string& key, T& target) {
    std::optional<std::string> text = GetRecord(key);
    if (!text) return false;
    RecordJson::Read(*text, target);
    return true;
  }

  /// The JSON text saved under `key`, or nullopt when the key is missing.
  std::optional<std::string> RecordText(const std::string& key) { return GetRecord(key); }

  /// Stores PNG bytes under a name of their own (apart from the record keys). False when the
  /// bytes are not a PNG.
  bool SaveImage(const std::vector<uint8_t>& png, const std::string& name);
  std::optional<std::vector<uint8_t>> LoadImage(const std::string& name);

  /// Deletes every key and image, and the backups (which would otherwise come back as the
  /// newest good state); the store stays open and usable.
  void Clear();

  /// Groups writes into one transaction: all of them reach the file, or none. Nested batches
  /// join the outermost one. Without Commit() the destructor rolls everything back.
  /// A batch that writes the character's records counts as a save (the count the start-up
  /// check compares with the records and the backups); any other batch, such as a shop's kept
  /// stock, is `Counted::No`, so a store that never held a character never looks as if it lost
  /// one.
  class Batch {
   public:
    enum class Counted { Yes, No };
    explicit Batch(SaveManager& manager, Counted counted = Counted::Yes);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    void Commit();

   private:
    SaveManager& manager_;
    bool done_ = false;
  };

  /// The open database (defined in SaveManager.cpp only).
  struct Store;

 private:
  void PutRecord(const std::string& key, const std::string& json);
  std::optional<std::string> GetRecord(const std::string& key);
  Store& Require();
  void MoveFilesAside(const std::string& reason);
  /// Takes an opened store and runs the record check on it.
  void Adopt(std::unique_ptr<Store> store);
  /// Throws SaveUnreadableError when a backup of this store has more saves than the store.
  void CompareWithBackups();
  /// After a damaged journal went aside with its store: the store read up to the damage, when
  /// it has at least `newestBackupSaves` saves.
  bool RestoreJournalCut(int64_t newestBackupSaves);
  /// Renames backups that are not copies of the store with `salt` out of the rotation.
  void KeepBackupsOfOtherStores(const std::string& salt);
  /// After the damaged files went aside: the newest backup that passes, else a fresh store.
  OpenResult Recover();

  std::unique_ptr<Store> store_;
  std::filesystem::path file_;
  std::string password_;
  int newStoreIterations_ = kDefaultIterations;
  std::optional<std::filesystem::path> movedAside_;
  std::string movedAsideReason_;
  std::optional<std::filesystem::path> restoredFrom_;
  std::filesystem::file_time_type restoredTime_{};
  RecordCheck recordCheck_;
  Damage damage_ = Damage::None;
};
