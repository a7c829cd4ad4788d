#include "core/ContentCheck.h"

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

int RunContentCheck(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err) {
  return CheckContent(contentDir, out, err,
                      [&](const tables::TableLoader& loader, ContentReport& report) {
                        CheckGameContent(loader, contentDir, report);
                        CheckItemTextKeys(loader, report);
                      });
}
