#pragma once

// Reads one sheet's CSV text into typed rows by walking each row's columns by name.
// Included by the loader's .cpp only: it instantiates the reading code once per row type.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/CellParse.h"
#include "data/ContentError.h"
#include "data/Csv.h"
#include "data/KeyedSheet.h"

namespace tables {
namespace reading {

/// Lists a row type's column names in order.
struct ColumnNames {
  std::vector<std::string> names;
  template <class F>
  void operator()(const char* name, F&) {
    names.emplace_back(name);
  }
};

template <class Row>
std::vector<std::string> ColumnsOf() {
  Row row;
  ColumnNames names;
  row.Columns(names);
  return names.names;
}

std::string KeyText(int32_t key);
const std::string& KeyText(const std::string& key);

/// Maps the header line onto the row's columns and reports unknown and repeated columns,
/// and missing ones unless they are `optional`.
std::unordered_map<std::string, int> ReadHeader(const csv::Record& header,
                                                const std::vector<std::string>& columns,
                                                const std::vector<std::string>& optional,
                                                const std::string& path, ContentReport& report);

/// Reports malformed CSV spots, naming the column when the header knows it.
void ReportCsvProblems(const std::vector<csv::Problem>& problems,
                       const std::vector<std::string>& header, const std::string& path,
                       ContentReport& report);

/// Fills one row from one record, cell by cell, reporting every cell that does not read.
template <class Row>
class RowFiller {
 public:
  RowFiller(const csv::Record& record, const std::unordered_map<std::string, int>& header,
            const std::string& path, ContentReport& report)
      : record_(record), header_(header), path_(path), report_(report) {}

  template <class F>
  void operator()(const char* name, F& field) {
    auto it = header_.find(name);
    if (it == header_.end()) return;  // missing: reported with the header, or optional
    size_t cell = static_cast<size_t>(it->second);
    std::string_view text;
    if (cell < record_.cells.size()) text = record_.cells[cell];
    bool isKey = std::string_view(name) == Row::kKeyColumn;
    if (isKey && cells::IsBlank(text)) {
      report_.Add(path_, record_.line, name, "empty key");
      keyOk_ = false;
      return;
    }
    std::string error;
    if (!cells::ReadCell(text, field, error)) {
      report_.Add(path_, record_.line, name, error);
      if (isKey) keyOk_ = false;
    }
  }
  bool KeyOk() const { return keyOk_; }

 private:
  const csv::Record& record_;
  const std::unordered_map<std::string, int>& header_;
  const std::string& path_;
  ContentReport& report_;
  bool keyOk_ = true;
};

}  // namespace reading

/// Reads a sheet from CSV text. Problems go to `report`; rows are kept even when some of
/// their cells did not read, so one pass reports everything.
template <class Row>
KeyedSheet<Row> ReadSheet(std::string_view text, const std::string& path, ContentReport& report) {
  KeyedSheet<Row> result;
  result.path = path;
  std::vector<csv::Problem> problems;
  std::vector<csv::Record> records = csv::Parse(text, problems);
  std::vector<std::string> columns = reading::ColumnsOf<Row>();
  if (records.empty()) {
    report.Add(path, 1, "-", "no header line");
    return result;
  }
  reading::ReportCsvProblems(problems, records.front().cells, path, report);
  auto header =
      reading::ReadHeader(records.front(), columns, OptionalColumns<Row>::Names(), path, report);
  size_t width = records.front().cells.size();
  std::unordered_map<typename Row::Key, int> firstLine;
  for (size_t r = 1; r < records.size(); ++r) {
    const csv::Record& record = records[r];
    if (record.cells.size() != width) {
      report.Add(path, record.line, "-",
                 Concat({"row has ", std::to_string(record.cells.size()), " cells, the header has ",
                         std::to_string(width)}));
    }
    Row row;
    reading::RowFiller<Row> filler(record, header, path, report);
    row.Columns(filler);
    if (filler.KeyOk()) {
      auto [it, fresh] = firstLine.emplace(row.KeyValue(), record.line);
      if (fresh) {
        result.index.emplace(row.KeyValue(), static_cast<int>(result.sheet.elements.size()));
      } else {
        report.Add(path, record.line, Row::kKeyColumn,
                   Concat({"duplicate key ", reading::KeyText(row.KeyValue()), " (first at line ",
                           std::to_string(it->second), ")"}));
      }
    }
    result.sheet.elements.push_back(std::move(row));
    result.lines.push_back(record.line);
  }
  result.sheet.OnAfterSerialized();
  return result;
}

}  // namespace tables
