/*
 * Guards JSON parsing against deep nesting with a flat scan over the raw text, and words the
 * resulting messages. The offset the scan returns is what the error functions expect, together
 * with the same text, to work out the place.
 */
#include "engine/JsonDepth.h"

namespace engine {

// With limit 2, "[[[" returns offset 2, the bracket that goes one too deep. The text is not
// validated: '[' and '{' count alike and need not match their closers.
std::optional<std::size_t> JsonTooDeepAt(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;  // the escaped character cannot end the string
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    switch (c) {
      case '"':
        inString = true;
        break;
      case '[':
      case '{':
        if (++depth > limit) return i;
        break;
      case ']':
      case '}':
        // Stray closers stop at zero; a negative depth would let later openers nest deeper than
        // `limit`.
        if (depth > 0) --depth;
        break;
      default:
        break;
    }
  }
  return std::nullopt;
}

// Columns count bytes, not characters. In "ab\ncd" offset 4 is 2:2; an offset past the end gives
// the place just after the last byte.
TextPlace PlaceOf(std::string_view text, std::size_t offset) {
  TextPlace place;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++place.line;
      place.column = 1;
    } else {
      ++place.column;
    }
  }
  return place;
}

std::string AtPlace(std::string_view text, std::size_t offset, std::string_view what) {
  const TextPlace at = PlaceOf(text, offset);
  return std::to_string(at.line) + ":" + std::to_string(at.column) + ": " + std::string(what);
}

namespace {

std::string TooDeep() {
  return "nested deeper than " + std::to_string(kJsonMaxDepth) + " levels";
}

}  // namespace

std::string JsonDepthError(std::string_view text, std::size_t offset) {
  if (text.find('\n') == std::string_view::npos) {
    return TooDeep() + " at character " + std::to_string(offset + 1);
  }
  return AtPlace(text, offset, TooDeep());
}

std::string JsonDepthErrorInFile(std::string_view text, std::size_t offset) {
  return AtPlace(text, offset, TooDeep());
}

std::string JsonLibraryMessage(std::string_view what) {
  if (what.starts_with("[json.exception.")) {
    const std::size_t end = what.find("] ");
    // The tag goes only when its closing "] " is found; otherwise the message is returned whole.
    if (end != std::string_view::npos) what.remove_prefix(end + 2);
  }
  return std::string(what);
}

}  // namespace engine
