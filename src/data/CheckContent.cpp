/*
 * Runs the table checks and then the extra ones into a single report, and derives both the printed
 * problems and the return value from it.
 */
#include "data/CheckContent.h"

#include <ostream>

#include "data/TableLoader.h"

int CheckContent(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err,
                 const ExtraContentChecks& extra) {
  tables::ContentSource source;
  source.folder = contentDir;
  ContentReport report;
  tables::TableLoader loader = tables::TableLoader::ReadAndCheck(source, report);
  // Later checks assume sound tables; on broken ones they would only repeat the faults.
  if (report.Empty() && extra) extra(loader, report);
  // Row counts are printed for faulty content too, ahead of the problem lines.
  for (const tables::SheetCount& count : loader.SheetCounts()) {
    out << count.name << ": " << count.rows << " rows\n";
  }
  for (const std::string& line : report.Lines()) err << line << '\n';
  if (report.Empty()) return 0;
  err << report.Lines().size() << " content problem(s)\n";
  return 1;
}
