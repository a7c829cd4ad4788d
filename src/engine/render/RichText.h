#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

/// A stretch of text in one colour.
struct TextRun {
  std::string text;
  Color color;
  bool operator==(const TextRun&) const = default;
};

/// Splits text with inline colour tags into runs: `<color=#rrggbb>` or `#rrggbbaa` (and a
/// few names: red, green, blue, yellow, white, black, orange, purple, grey) until
/// `</color>`; tags nest. Anything that is not a well-formed tag stays as text, and an
/// unclosed tag colours the rest. Newlines are kept in the runs.
std::vector<TextRun> ParseRichText(std::string_view text, Color base);

/// The text without its tags.
std::string StripRichText(std::string_view text);

}  // namespace engine
