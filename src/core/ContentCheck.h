#pragma once

#include <filesystem>
#include <iosfwd>

class ContentReport;
namespace tables {
class TableLoader;
}

/// The checks of the game's content beyond the tables' own references: item and affix rows,
/// and the text keys they need. Start-up and --check-content run the same checks, so content
/// that fails the check never starts a game.
void CheckGameContent(const tables::TableLoader& tables, ContentReport& report);

/// `velmorra --check-content`: reads every table under `contentDir`, prints
/// "Workbook/Sheet: N rows" per sheet to `out`, every problem to `err`, one per line.
/// Returns 0 when the content is sound, 1 otherwise.
int RunContentCheck(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err);
