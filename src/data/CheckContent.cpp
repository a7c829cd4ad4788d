#include "data/CheckContent.h"

#include <ostream>

#include "data/TableLoader.h"

int CheckContent(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err) {
  tables::ContentSource source;
  source.folder = contentDir;
  ContentReport report;
  tables::TableLoader loader = tables::TableLoader::ReadAndCheck(source, report);
  for (const tables::SheetCount& count : loader.SheetCounts()) {
    out << count.name << ": " << count.rows << " rows\n";
  }
  for (const std::string& line : report.Lines()) err << line << '\n';
  if (report.Empty()) return 0;
  err << report.Lines().size() << " content problem(s)\n";
  return 1;
}
