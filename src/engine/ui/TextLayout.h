#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine::ui {

class TextMetrics;

/// A stretch of marked-up text in one colour and relative size.
struct TextSpan {
  std::string text;
  Color color;
  float size = 0.0f;  ///< font size from a size tag (canvas units), 0 = the label's own
  bool tagged = false;  ///< inside a colour tag (which overrides the label's colour)
  bool operator==(const TextSpan&) const = default;
};

/// Splits the tags the game writes into spans: `<color=#rrggbb>` / `#rrggbbaa` / a few
/// names until `</color>`, `<size=N>` until `</size>`; both nest. `<b>` and `<i>` are
/// dropped. Anything that is not a well-formed tag stays as text.
std::vector<TextSpan> ParseMarkup(std::string_view text, Color base);

/// The text without its tags (the character count the prompts size themselves by).
std::string PlainText(std::string_view text);
/// Number of characters (code points) of the text without its tags.
int CharacterCount(std::string_view text);

/// Where a text sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// One placed run: pixels from the rectangle's top-left, y down to the top of its line.
struct PlacedRun {
  std::string text;
  Color color;
  float pixels = 0.0f;
  float x = 0.0f;
  float y = 0.0f;
  float w = 0.0f;
  int line = 0;
  bool tagged = false;
  bool operator==(const PlacedRun&) const = default;
};

struct TextLayoutResult {
  std::vector<PlacedRun> runs;
  float width = 0.0f;   ///< widest line
  float height = 0.0f;  ///< all lines
  int lines = 0;
  float pixels = 0.0f;  ///< the size used (after best fit)
};

struct TextLayoutParams {
  float pixels = 16.0f;    ///< the label's size in pixels
  float sizeScale = 1.0f;  ///< pixels per canvas unit, for size tags
  float maxWidth = 0.0f;   ///< wrap width in pixels; 0 = no wrapping
  float lineSpacing = 1.0f;
};

/// Breaks the spans into lines (at spaces, and between wide characters; a word longer than
/// a line is broken between characters) and places them, left aligned from the top.
TextLayoutResult LayoutText(const std::vector<TextSpan>& spans, TextMetrics& metrics,
                            const TextLayoutParams& params);
/// Moves every line to the anchor inside a box of w x h pixels.
void AlignText(TextLayoutResult& layout, TextAnchor anchor, float w, float h);

}  // namespace engine::ui
