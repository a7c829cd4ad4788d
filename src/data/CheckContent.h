#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>

class ContentReport;
namespace tables {
class TableLoader;
}

/// Checks that other modules run on tables that read cleanly (items, maps, texts).
using ExtraContentChecks = std::function<void(const tables::TableLoader&, ContentReport&)>;

/// `velmorra --check-content`: loads and checks every table under `contentDir`, then runs
/// `extra` when the tables themselves are sound; prints "Workbook/Sheet: N rows" per sheet to
/// `out` and every problem to `err`, one per line. Returns 0 when the content is sound, 1
/// otherwise.
int CheckContent(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err,
                 const ExtraContentChecks& extra = {});
