#pragma once

#include <filesystem>
#include <iosfwd>

/// `velmorra --check-content`: loads and checks every table under `contentDir`, prints
/// "Workbook/Sheet: N rows" per sheet to `out` and every problem to `err`, one per line.
/// Returns 0 when the content is sound, 1 otherwise.
int CheckContent(const std::filesystem::path& contentDir, std::ostream& out, std::ostream& err);
