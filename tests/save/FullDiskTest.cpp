// A disk that fills up during play: the failed saves leave the store as it was, say why, and
// the first save after space came back works. The full disk is a file layer under SQLite that
// refuses writes the way a full file system does.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>

#include "SaveFixtures.h"
#include "SaveTestSupport.h"
#include "save/DataManager.h"

namespace {

using savefixtures::StoreFolder;

/// The default file layer with a switch that makes every write fail with SQLITE_FULL.
class FullDiskVfs {
 public:
  FullDiskVfs() {
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "full-disk";
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &Open;
    sqlite3_vfs_register(&vfs_, /*makeDflt=*/1);
  }
  ~FullDiskVfs() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }
  static void SetFull(bool full) { full_ = full; }
  static int FailedWrites() { return failedWrites_; }

 private:
  struct File {
    sqlite3_file base;
    sqlite3_file* real;
  };
  static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* out) {
    auto* self = static_cast<FullDiskVfs*>(vfs->pAppData);
    File* file = reinterpret_cast<File*>(f);
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    const int rc = self->real_->xOpen(self->real_, name, file->real, flags, out);
    file->base.pMethods = rc == SQLITE_OK && file->real->pMethods ? &methods_ : nullptr;
    return rc;
  }
  static int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
  static int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return Real(f)->pMethods->xRead(Real(f), b, n, o);
  }
  static int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    if (full_) {
      ++failedWrites_;
      return SQLITE_FULL;
    }
    return Real(f)->pMethods->xWrite(Real(f), b, n, o);
  }
  static int Truncate(sqlite3_file* f, sqlite3_int64 s) {
    return Real(f)->pMethods->xTruncate(Real(f), s);
  }
  static int Sync(sqlite3_file* f, int fl) { return Real(f)->pMethods->xSync(Real(f), fl); }
  static int FileSize(sqlite3_file* f, sqlite3_int64* s) {
    return Real(f)->pMethods->xFileSize(Real(f), s);
  }
  static int Lock(sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); }
  static int Unlock(sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); }
  static int CheckReservedLock(sqlite3_file* f, int* r) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), r);
  }
  static int FileControl(sqlite3_file* f, int op, void* a) {
    return Real(f)->pMethods->xFileControl(Real(f), op, a);
  }
  static int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
  static int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
  }
  static int ShmMap(sqlite3_file* f, int p, int s, int e, void volatile** m) {
    return Real(f)->pMethods->xShmMap(Real(f), p, s, e, m);
  }
  static int ShmLock(sqlite3_file* f, int o, int n, int fl) {
    return Real(f)->pMethods->xShmLock(Real(f), o, n, fl);
  }
  static void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
  static int ShmUnmap(sqlite3_file* f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); }

  // Version 2: no memory-mapped reads, so every write goes through Write.
  static inline const sqlite3_io_methods methods_ = {
      2,        &Close,       &Read,       &Write,       &Truncate,
      &Sync,    &FileSize,    &Lock,       &Unlock,      &CheckReservedLock,
      &FileControl, &SectorSize, &DeviceCharacteristics, &ShmMap, &ShmLock,
      &ShmBarrier, &ShmUnmap, nullptr, nullptr};
  static inline std::atomic<bool> full_{false};
  static inline std::atomic<int> failedWrites_{0};

  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
};

TEST(FullDisk, FailedSavesKeepTheLastSaveAndTheNextOneWorksAgain) {
  FullDiskVfs disk;
  StoreFolder folder;
  ASSERT_EQ(folder.Open(), SaveManager::OpenResult::Created);
  DataManager& data = DataManager::Instance();
  data.LoadGameDate();
  data.GetPlayerDate() = savefixtures::FullCharacter(1);
  ASSERT_EQ(data.SaveGameDate(), 0);
  const PlayerDate saved = data.GetPlayerDate();

  FullDiskVfs::SetFull(true);
  for (int i = 2; i < 5; ++i) {
    data.GetPlayerDate() = savefixtures::FullCharacter(i);
    EXPECT_EQ(data.SaveGameDate(), -1);
    EXPECT_TRUE(data.SaveFailing());
    // The log names the real cause, not the rollback that follows it.
    EXPECT_NE(data.SaveError().find("full"), std::string::npos) << data.SaveError();
    EXPECT_EQ(data.SaveError().find("no transaction"), std::string::npos) << data.SaveError();
  }
  EXPECT_GT(FullDiskVfs::FailedWrites(), 0);

  FullDiskVfs::SetFull(false);
  data.GetPlayerDate() = savefixtures::FullCharacter(7);
  EXPECT_EQ(data.SaveGameDate(), 0);
  EXPECT_FALSE(data.SaveFailing());
  const PlayerDate later = data.GetPlayerDate();

  // What reached the file is exactly the save that worked, and the store reads.
  ASSERT_EQ(folder.NewRun(), SaveManager::OpenResult::Opened);
  DataManager::Instance().LoadGameDate();
  EXPECT_EQ(DataManager::Instance().GetPlayerDate(), later);
  EXPECT_NE(DataManager::Instance().GetPlayerDate(), saved);
}

}  // namespace
