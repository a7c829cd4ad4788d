#pragma once

#include <string_view>

namespace engine::ui {

/// How wide text is, for wrapping, alignment and best fit. The window's device installs one
/// that asks the font; without a window an estimate keeps layouts the same on every machine.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  /// Width in pixels of UTF-8 text (no newlines) at `pixels` high.
  virtual float Width(std::string_view text, float pixels) = 0;
  /// Distance between baselines at that size.
  virtual float LineHeight(float pixels) { return pixels * 1.25f; }
};

/// The estimate: CJK, kana, Hangul and full-width forms a full em, a space 0.3, anything
/// else 0.55.
class ApproxTextMetrics : public TextMetrics {
 public:
  float Width(std::string_view text, float pixels) override;
};

/// Decodes one UTF-8 code point at `i` and advances `i` (a broken byte counts as one).
char32_t NextCodePoint(std::string_view text, size_t& i);
/// True for characters a line may break before and after (CJK ideographs, kana, Hangul,
/// full-width forms and punctuation).
bool IsWide(char32_t c);

}  // namespace engine::ui
