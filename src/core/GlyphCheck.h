#pragma once

#include <filesystem>
#include <functional>

class ContentReport;

/// Whether the font the game draws with has a glyph for a character.
using HasGlyph = std::function<bool(char32_t)>;

/// Every character of the content's text files (tables, maps, settings) must have a glyph in
/// the game's font, or the player sees a box. Adds "file:line:char: ..." to `report` for each
/// character the font lacks, once per character and file.
void CheckTextGlyphs(const std::filesystem::path& contentDir, const HasGlyph& hasGlyph,
                     ContentReport& report);
