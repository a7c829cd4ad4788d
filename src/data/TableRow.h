#pragma once

// Table rows are declared once, as a list of columns, and these macros turn the list into
// the row class: a private field `_Name` per column, a read-only accessor `Name()`, and a
// `Columns(visitor)` walk that the loader uses to read every column by its name.
//
//   #define VELMORRA_LEVELUPNEEDEXP_COLUMNS(COL) COL(int32_t, ID) COL(int64_t, NeedEXP)
//   VELMORRA_TABLE_ROW(LevelUpNeedEXP, "VelmorraDate", VELMORRA_LEVELUPNEEDEXP_COLUMNS,
//                      int32_t, ID)
//
// Column records (the small records inside list and record columns) are plain structs with a
// `Fields(visitor)` walk, declared the same way with VELMORRA_COLUMN_RECORD.

#include <cstdint>
#include <string>
#include <vector>

namespace tables {

/// Base of every table row.
class RowBase {
 public:
  virtual ~RowBase() = default;
  /// Called once after the sheet is read; rows keep no derived state, so it does nothing.
  virtual void OnAfterSerialized() {}
};

/// Columns a sheet may leave out, so older sheets keep loading after a column is added; a
/// left-out column keeps its default in every row. Specialised next to the row that has any.
template <class Row>
struct OptionalColumns {
  static std::vector<std::string> Names() { return {}; }
};

}  // namespace tables

#define VELMORRA_ROW_FIELD(type, name) type _##name{};
#define VELMORRA_ROW_GETTER(type, name) \
  const type& name() const {            \
    return _##name;                     \
  }
#define VELMORRA_ROW_VISIT(type, name) v(#name, _##name);

#define VELMORRA_TABLE_ROW(RowName, workbook, COLUMNS, KeyType, KeyName) \
  class RowName : public ::tables::RowBase {                             \
   public:                                                               \
    using Key = KeyType;                                                 \
    static constexpr const char* kWorkbook = workbook;                   \
    static constexpr const char* kSheet = #RowName;                      \
    static constexpr const char* kKeyColumn = #KeyName;                  \
    const Key& KeyValue() const { return _##KeyName; }                   \
    COLUMNS(VELMORRA_ROW_GETTER)                                         \
    template <class V>                                                   \
    void Columns(V& v) {                                                 \
      COLUMNS(VELMORRA_ROW_VISIT)                                        \
    }                                                                    \
    /* The same walk, read-only (fields arrive as const references). */  \
    template <class V>                                                   \
    void Columns(V& v) const {                                           \
      COLUMNS(VELMORRA_ROW_VISIT)                                        \
    }                                                                    \
                                                                         \
   private:                                                              \
    COLUMNS(VELMORRA_ROW_FIELD)                                          \
  };

#define VELMORRA_RECORD_FIELD(type, name) type name{};
#define VELMORRA_RECORD_VISIT(type, name) v(#name, name);

#define VELMORRA_COLUMN_RECORD(Name, FIELDS) \
  struct Name {                              \
    FIELDS(VELMORRA_RECORD_FIELD)            \
    template <class V>                       \
    void Fields(V& v) {                      \
      FIELDS(VELMORRA_RECORD_VISIT)          \
    }                                        \
    template <class V>                       \
    void Fields(V& v) const {                \
      FIELDS(VELMORRA_RECORD_VISIT)          \
    }                                        \
  };
