#include "core/ContentCheck.h"

#include <ostream>

#include "data/ContentError.h"
#include "data/TableLoader.h"
#include "items/ItemContentChecks.h"
#include "world/MapFile.h"

void CheckGameContent(const tables::TableLoader& tables, const std::filesystem::path& contentDir,
                      ContentReport& report) {
  CheckAffixContent(tables, report);
  CheckRequiredItems(tables, report);
  CheckMaps(contentDir, tables, report);
}

int RunContentCheck(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err) {
  tables::ContentSource source;
  source.folder = contentDir;
  ContentReport report;
  const tables::TableLoader loader = tables::TableLoader::ReadAndCheck(source, report);
  // Later checks assume sound tables; on broken ones they would only repeat the faults.
  if (report.Empty()) {
    CheckGameContent(loader, contentDir, report);
    CheckItemTextKeys(loader, report);
  }

  for (const tables::SheetCount& count : loader.SheetCounts()) {
    out << count.name << ": " << count.rows << " rows\n";
  }
  for (const std::string& line : report.Lines()) err << line << '\n';
  if (report.Empty()) return 0;
  err << report.Lines().size() << " content problem(s)\n";
  return 1;
}
