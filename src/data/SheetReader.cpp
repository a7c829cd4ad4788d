/*
 * Checks a sheet's header and turns CSV faults into report entries for ReadSheet. ReadHeader
 * builds the name-to-cell map that RowFiller later looks columns up in. Faults go into the shared
 * report and the loops carry on, so one pass can list several.
 */
#include "data/SheetReader.h"

#include <algorithm>

#include "data/TextJoin.h"

namespace tables::reading {

std::string KeyText(int32_t key) {
  return std::to_string(key);
}
// Returns its argument by reference, so the result lives only as long as the key passed in.
const std::string& KeyText(const std::string& key) {
  return key;
}

std::unordered_map<std::string, int> ReadHeader(const csv::Record& header,
                                                const std::vector<std::string>& columns,
                                                const std::vector<std::string>& optional,
                                                const std::string& path, ContentReport& report) {
  std::unordered_map<std::string, int> byName;
  for (size_t i = 0; i < header.cells.size(); ++i) {
    const std::string& name = header.cells[i];
    if (name.empty()) {
      // Positions count from 1: an empty third cell is reported as "#3".
      report.Add(path, header.line, Concat({"#", std::to_string(i + 1)}), "empty column name");
      continue;
    }
    if (std::find(columns.begin(), columns.end(), name) == columns.end()) {
      report.Add(path, header.line, name, "unknown column");
      continue;
    }
    // emplace keeps the first position: with "ID,Level,ID" the map holds ID at 0, and cell 2 is
    // never read.
    if (!byName.emplace(name, static_cast<int>(i)).second) {
      report.Add(path, header.line, name, "column appears twice");
    }
  }
  for (const std::string& column : columns) {
    if (byName.count(column)) continue;
    if (std::find(optional.begin(), optional.end(), column) != optional.end()) continue;
    report.Add(path, header.line, column, "missing column");
  }
  return byName;
}

void ReportCsvProblems(const std::vector<csv::Problem>& problems,
                       const std::vector<std::string>& header, const std::string& path,
                       ContentReport& report) {
  for (const csv::Problem& problem : problems) {
    // A record can be wider than the header: cell 7 under five columns becomes "#8".
    size_t cell = static_cast<size_t>(problem.cell);
    std::string column = cell < header.size() && !header[cell].empty()
                             ? header[cell]
                             : Concat({"#", std::to_string(cell + 1)});
    report.Add(path, problem.line, column, problem.what);
  }
}

}  // namespace tables::reading
