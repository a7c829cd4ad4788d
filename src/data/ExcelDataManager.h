#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "data/TableLoader.h"

/// The table holder: loads every sheet once at start-up and hands out rows by key or whole
/// sheets in sheet order. Read-only after Load; before it every lookup finds nothing. Rows
/// handed out stay valid until the next successful Load or ResetInstance.
///
///   const tables::Items* gold = ExcelDataManager::Instance().Get<tables::Items>(999);
///   for (const tables::Items& row : ExcelDataManager::Instance().GetList<tables::Items>()) ...
class ExcelDataManager {
 public:
  /// The one holder, created on first access.
  static ExcelDataManager& Instance();
  /// Drops the holder; the next Instance() starts empty (tests).
  static void ResetInstance();

  /// Loads `<contentDir>/tables/<Workbook>/<Sheet>.csv` for every sheet and checks the
  /// references between them. Throws ContentError listing every problem; the tables loaded
  /// before stay as they were.
  void Load(const std::filesystem::path& contentDir);
  /// The same from any source: a folder, CSV texts per sheet, or both (tests).
  void Load(const tables::ContentSource& source);

  bool IsLoaded() const { return loaded_; }

  /// The table loader through which all lookups go.
  const tables::TableLoader& Loader() const { return loader_; }

  /// The row of an int-keyed sheet with that key, or nullptr.
  template <class Row>
  const Row* Get(int32_t key) const {
    return loader_.Get<Row>(key);
  }
  /// The row of a string-keyed sheet (Map, the text sheets) with that key, or nullptr.
  template <class Row>
  const Row* Get(const std::string& key) const {
    return loader_.Get<Row>(key);
  }
  /// All rows of a sheet, in sheet order.
  template <class Row>
  const std::vector<Row>& GetList() const {
    return loader_.GetList<Row>();
  }
  /// The sheet itself (`elements`, `GetDataCount`, `GetData`).
  template <class Row>
  const tables::Sheet<Row>& GetSheet() const {
    return loader_.GetSheet<Row>();
  }

  /// Row counts per "Workbook/Sheet", in load order.
  std::vector<tables::SheetCount> SheetCounts() const { return loader_.SheetCounts(); }

 private:
  tables::TableLoader loader_;
  bool loaded_ = false;
};
