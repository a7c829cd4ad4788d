/*
 * Collects content problems into one report. CheckGameContent is the part start-up shares, and
 * RunContentCheck adds the slower-to-matter checks around it in the callback it hands to
 * CheckContent.
 */
#include "core/ContentCheck.h"

#include <ostream>

#include "core/ReachabilityCheck.h"
#include "data/CheckContent.h"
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

int RunContentCheck(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err,
                    bool strict, const HasGlyph& hasGlyph) {
  ContentReport deadContent;
  const int code = CheckContent(
      contentDir, out, err, [&](const tables::TableLoader& loader, ContentReport& report) {
        CheckGameContent(loader, contentDir, report);
        CheckItemTextKeys(loader, report);
        // The report chosen here decides the weight: a line in `deadContent` is printed after
        // CheckContent has returned, when the result code is already fixed.
        CheckDeadContent(loader, contentDir, strict ? report : deadContent);
        // An empty std::function tests false, so the default argument skips this check.
        if (hasGlyph) CheckTextGlyphs(contentDir, hasGlyph, report);
      });
  for (const std::string& line : deadContent.Lines()) err << line << '\n';
  if (!deadContent.Empty()) {
    err << deadContent.Lines().size()
        << " warning(s): content the game never reaches (errors with --strict)\n";
  }
  return code;
}
