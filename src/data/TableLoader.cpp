/*
 * Fills the loader's tuple of sheets by expanding AllRows, so that one list sets what is read and
 * in which order. Load calls ReadAndCheck, which calls Read, which runs LoadOne for each row type,
 * all adding to the same report. Load alone turns a non-empty report into a ContentError.
 */
#include "data/TableLoader.h"

#include <fstream>
#include <sstream>

#include "data/ContentValidator.h"
#include "data/SheetReader.h"

namespace tables {
namespace {

template <class Row>
KeyedSheet<Row> LoadOne(const ContentSource& source, ContentReport& report) {
  std::string name = SheetName<Row>();
  auto text = source.texts.find(name);
  // Given text wins over the folder; its problems are reported under a name such as
  // "ItemsData/Items.csv".
  if (text != source.texts.end()) return ReadSheet<Row>(text->second, name + ".csv", report);
  if (source.folder.empty()) {
    KeyedSheet<Row> empty;
    empty.path = name + ".csv";
    return empty;
  }
  std::filesystem::path file =
      source.folder / "tables" / Row::kWorkbook / (std::string(Row::kSheet) + ".csv");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    report.Add(file.string(), 0, "-", "missing file");
    KeyedSheet<Row> empty;
    empty.path = file.string();
    return empty;
  }
  std::ostringstream content;
  content << in.rdbuf();
  // The temporary string outlives the call, so the view ReadSheet takes stays valid while it
  // parses.
  return ReadSheet<Row>(content.str(), file.string(), report);
}

// The comma fold runs left to right, which keeps problems in list order. std::get by type needs
// each row type to appear once in the list.
template <class... Rows>
void LoadAll(RowList<Rows...>, std::tuple<KeyedSheet<Rows>...>& sheets, const ContentSource& source,
             ContentReport& report) {
  ((std::get<KeyedSheet<Rows>>(sheets) = LoadOne<Rows>(source, report)), ...);
}

template <class... Rows>
std::vector<SheetCount> Count(RowList<Rows...>, const std::tuple<KeyedSheet<Rows>...>& sheets) {
  return {
      SheetCount{SheetName<Rows>(), std::get<KeyedSheet<Rows>>(sheets).sheet.GetDataCount()}...};
}

}  // namespace

std::vector<SheetCount> TableLoader::SheetCounts() const {
  return Count(AllRows{}, sheets_);
}

TableLoader TableLoader::Read(const ContentSource& source, ContentReport& report) {
  TableLoader loader;
  LoadAll(AllRows{}, loader.sheets_, source, report);
  return loader;
}

// Entries already in the report on entry also suppress the reference check.
TableLoader TableLoader::ReadAndCheck(const ContentSource& source, ContentReport& report) {
  TableLoader loader = Read(source, report);
  // References are checked only on a clean read: a broken or missing sheet would otherwise
  // bury the real problem under every reference into it.
  if (report.Empty() && source.checkReferences) ContentValidator::Check(loader, report);
  return loader;
}

TableLoader TableLoader::Load(const ContentSource& source) {
  ContentReport report;
  TableLoader loader = ReadAndCheck(source, report);
  if (!report.Empty()) throw ContentError(report.TakeLines());
  return loader;
}

}  // namespace tables
