#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/ContentError.h"
#include "data/KeyedSheet.h"
#include "data/Sheets.h"
#include "data/TextJoin.h"

namespace tables {

/// Where the sheets come from. Each sheet is `<folder>/tables/<Workbook>/<Sheet>.csv`, unless
/// `texts` holds CSV text for it under "Workbook/Sheet". With an empty `folder`, a sheet that
/// has no text is simply empty (tests give only the sheets they need).
struct ContentSource {
  std::filesystem::path folder;
  std::map<std::string, std::string> texts;
  /// Run the cross-table reference checks after a clean read.
  bool checkReferences = true;
};

/// Rows of one sheet, for `--check-content` and diagnostics.
struct SheetCount {
  std::string name;  ///< "Workbook/Sheet"
  int rows = 0;
};

template <class List>
struct SheetTuple;
template <class... Rows>
struct SheetTuple<RowList<Rows...>> {
  using type = std::tuple<KeyedSheet<Rows>...>;
};

/// Every sheet of every workbook, read-only once loaded. A default-constructed loader holds
/// empty sheets, so every lookup finds nothing.
class TableLoader {
 public:
  /// The row of an int-keyed sheet whose key column equals `key`, or nullptr.
  template <class Row>
  const Row* Get(int32_t key) const {
    static_assert(std::is_same_v<typename Row::Key, int32_t>, "this sheet is keyed by a string");
    return Table<Row>().Find(key);
  }

  /// The row of a string-keyed sheet (Map, the text sheets) whose key equals `key`, or nullptr.
  template <class Row>
  const Row* Get(const std::string& key) const {
    static_assert(std::is_same_v<typename Row::Key, std::string>, "this sheet is keyed by an int");
    return Table<Row>().Find(key);
  }

  /// All rows of the sheet, in sheet order.
  template <class Row>
  const std::vector<Row>& GetList() const {
    return Table<Row>().sheet.elements;
  }

  /// The sheet itself (`elements`, `GetDataCount`, `GetData`).
  template <class Row>
  const Sheet<Row>& GetSheet() const {
    return Table<Row>().sheet;
  }

  /// The sheet with its key index and the file lines of its rows.
  template <class Row>
  const KeyedSheet<Row>& Table() const {
    return std::get<KeyedSheet<Row>>(sheets_);
  }

  /// Row counts of every sheet, in load order.
  std::vector<SheetCount> SheetCounts() const;

  /// Reads every sheet, adding each problem to `report`; never throws.
  static TableLoader Read(const ContentSource& source, ContentReport& report);

  /// Reads every sheet and, when that was clean and `source.checkReferences` is set,
  /// checks the references between them; every problem goes to `report`.
  static TableLoader ReadAndCheck(const ContentSource& source, ContentReport& report);

  /// ReadAndCheck, throwing ContentError with every problem found.
  static TableLoader Load(const ContentSource& source);

 private:
  typename SheetTuple<AllRows>::type sheets_;
};

/// "Workbook/Sheet" of a row type.
template <class Row>
std::string SheetName() {
  return Concat({Row::kWorkbook, "/", Row::kSheet});
}

}  // namespace tables
