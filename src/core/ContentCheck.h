#pragma once

#include <filesystem>
#include <iosfwd>

#include "core/GlyphCheck.h"

class ContentReport;
namespace tables {
class TableLoader;
}

/// The checks of the game's content beyond the tables' own references that the game cannot
/// run without: affix rows the rolls cannot use, the items handed out by number, and the map
/// files of the map table. Start-up refuses content that fails them.
void CheckGameContent(const tables::TableLoader& tables, const std::filesystem::path& contentDir,
                      ContentReport& report);

/// `velmorra --check-content`: reads every table under `contentDir` and runs every check:
/// the tables' references, CheckGameContent, and the completeness of the texts the item rows
/// need in every language (a missing text shows as an empty string in the game, so start-up
/// lets it pass, but content is not done while one is missing). Prints "Workbook/Sheet: N
/// rows" per sheet to `out` and every problem to `err`, one per line. Then the dead content
/// (CheckDeadContent): warnings after the problems, which leave the result alone, or with
/// `strict` problems like the others. With `hasGlyph`, every character of the content's
/// texts must have a glyph in the game's font (CheckTextGlyphs). Returns 0 when the content is
/// sound, 1 otherwise.
int RunContentCheck(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err,
                    bool strict = false, const HasGlyph& hasGlyph = {});
