#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "data/TableRow.h"
#include "data/TextJoin.h"

namespace tables {

/// Base of every sheet: the rows of one spreadsheet sheet in sheet order.
class SheetBase {
 public:
  virtual ~SheetBase() = default;
  /// Appends a row; a row of another type is appended as an empty entry.
  virtual void AddData(const RowBase& row) = 0;
  /// Number of rows.
  virtual int GetDataCount() const = 0;
  /// Runs every row's OnAfterSerialized(), in order, once the sheet has been read.
  virtual void OnAfterSerialized() = 0;
};

/// The rows of one sheet, typed.
template <class Row>
class Sheet : public SheetBase {
 public:
  /// The rows in sheet order.
  std::vector<Row> elements;

  void AddData(const RowBase& row) override {
    if (const Row* typed = dynamic_cast<const Row*>(&row)) {
      elements.push_back(*typed);
    } else {
      elements.emplace_back();
    }
  }

  int GetDataCount() const override { return static_cast<int>(elements.size()); }

  /// The row at `index`; an index outside the sheet is a programming error and throws.
  const Row& GetData(int index) const {
    if (index < 0 || index >= GetDataCount()) {
      throw std::out_of_range(Concat({Row::kSheet, ": no row ", std::to_string(index)}));
    }
    return elements[static_cast<size_t>(index)];
  }

  void OnAfterSerialized() override {
    for (Row& row : elements) row.OnAfterSerialized();
  }
};

}  // namespace tables
