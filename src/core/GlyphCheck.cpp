/*
 * Finds characters in the content's text files that the font cannot draw. CheckTextGlyphs gathers
 * and sorts the files, and CheckFile decodes each one line by line and reports what the font
 * lacks.
 */
#include "core/GlyphCheck.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "data/ContentError.h"
#include "engine/ui/TextMetrics.h"

namespace {

bool IsTextFile(const std::filesystem::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".csv" || ext == ".json" || ext == ".tmj";
}

// Control characters (line ends, tabs) are never drawn.
bool Drawn(char32_t c) {
  // 0x7F is the delete character and 0xFEFF the byte order mark that may open a file; neither
  // needs a glyph.
  return c >= 0x20 && c != 0x7F && c != 0xFEFF;
}

std::string Describe(char32_t c, const std::string& utf8) {
  char code[16];
  // At least four digits, so é gives U+00E9. Eight digits, the most possible, still fit the
  // buffer.
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
  return "the font has no glyph for \"" + utf8 + "\" (" + code + "): it would show as a box";
}

void CheckFile(const std::filesystem::path& file, const std::string& shown, const HasGlyph& hasGlyph,
               ContentReport& report) {
  std::ifstream in(file, std::ios::binary);
  std::set<char32_t> reported;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    for (size_t i = 0; i < line.size();) {
      const size_t start = i;
      const char32_t c = engine::ui::NextCodePoint(line, i);
      // The insert comes last, so only missing characters enter the set, and a second find in this
      // file is skipped.
      if (!Drawn(c) || hasGlyph(c) || !reported.insert(c).second) continue;
      // NextCodePoint has moved `i` past the character, so the bytes from `start` to `i` are
      // exactly its UTF-8 form.
      report.Add(shown, number, "text", Describe(c, line.substr(start, i - start)));
    }
  }
}

}  // namespace

void CheckTextGlyphs(const std::filesystem::path& contentDir, const HasGlyph& hasGlyph,
                     ContentReport& report) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (auto it = std::filesystem::recursive_directory_iterator(contentDir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file(ec) && IsTextFile(it->path())) files.push_back(it->path());
  }
  // Directory order is unspecified; sorting keeps the report in the same order on every run.
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    CheckFile(file, std::filesystem::relative(file, contentDir, ec).generic_string(), hasGlyph,
              report);
  }
}
