/*
 * Estimates text width without a font: it walks the UTF-8 bytes one code point at a time and adds
 * a fixed share of the pixel size for each.
 */
#include "engine/ui/TextMetrics.h"

namespace engine::ui {

char32_t NextCodePoint(std::string_view s, size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
  char32_t c = extra == 3 ? (b & 0x07) : extra == 2 ? (b & 0x0F) : extra == 1 ? (b & 0x1F) : b;
  ++i;
  for (; extra > 0 && i < s.size(); --extra, ++i) {
    const auto n = static_cast<unsigned char>(s[i]);
    // A byte that is not a continuation ends the sequence early and is left for the next call.
    if ((n & 0xC0) != 0x80) break;
    c = (c << 6) | (n & 0x3F);
  }
  return c;
}

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) ||
         (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0x20000 && c <= 0x2FFFF);
}

float ApproxTextMetrics::Width(std::string_view text, float pixels) {
  float w = 0.0f;
  for (size_t i = 0; i < text.size();) {
    const char32_t c = NextCodePoint(text, i);
    // At 20 pixels, "A", a space and one ideograph give 11 + 6 + 20 = 37.
    w += pixels * (IsWide(c) ? 1.0f : c == U' ' ? 0.3f : 0.55f);
  }
  return w;
}

}  // namespace engine::ui
