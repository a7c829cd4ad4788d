#pragma once

#include <array>
#include <string>
#include <unordered_set>

#include "data/ContentError.h"
#include "data/KeyedSheet.h"

namespace tables {

/// Asks one text table for the keys that rows or code need: one `path:line:column: what` line
/// for a key the table lacks, or per language it holds no text in, at the first place that
/// needs the key (a missing text shows as an empty string in the game).
template <class Row>
class TextKeyCheck {
 public:
  /// `tableName` names the table in the lines ("general", "quest", "NPC").
  TextKeyCheck(const KeyedSheet<Row>& texts, std::string tableName, ContentReport& report)
      : texts(texts), tableName(std::move(tableName)), report(report) {}

  void Need(const std::string& key, const std::string& path, int line, const std::string& column) {
    if (!checked.insert(key).second) return;
    const Row* row = texts.Find(key);
    if (!row) {
      report.Add(path, line, column,
                 "text \"" + key + "\" is missing from the " + tableName + " text table");
      return;
    }
    static constexpr std::array<const char*, 5> kLanguages = {"Chinese", "ChineseTraditional",
                                                              "English", "Japanese", "Korean"};
    const std::array<const std::string*, 5> columns = {&row->Chinese(), &row->ChineseTraditional(),
                                                       &row->English(), &row->Japanese(),
                                                       &row->Korean()};
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i]->empty()) {
        report.Add(path, line, column, "text \"" + key + "\" has no " + kLanguages[i] + " text");
      }
    }
  }
  const std::string& TextPath() const { return texts.path; }

 private:
  const KeyedSheet<Row>& texts;
  std::string tableName;
  ContentReport& report;
  std::unordered_set<std::string> checked;
};

}  // namespace tables
