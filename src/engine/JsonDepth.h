#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The deepest nesting of arrays and objects any of our JSON readers accepts. Our documents
/// nest a few levels; the JSON library recurses per level, so without a bound a hostile file
/// overflows the stack.
constexpr int kJsonMaxDepth = 64;

/// The byte offset of the first bracket that opens level `limit + 1`, or nothing when the text
/// stays within. Brackets inside strings do not count. Linear, no recursion.
std::optional<std::size_t> JsonTooDeepAt(std::string_view text, int limit = kJsonMaxDepth);

/// 1-based line and column of a byte offset.
struct TextPlace {
  std::size_t line = 1;
  std::size_t column = 1;
};
TextPlace PlaceOf(std::string_view text, std::size_t offset);

/// "line:column: what" for a byte offset of a file's text (a file all on one line included).
std::string AtPlace(std::string_view text, std::size_t offset, std::string_view what);

/// "nested deeper than 64 levels" with the place: "line:column: ..." for files, and for a one-line
/// text (a table cell) "at character N".
std::string JsonDepthError(std::string_view text, std::size_t offset);
/// The same for a file: always "line:column: ...".
std::string JsonDepthErrorInFile(std::string_view text, std::size_t offset);

/// The JSON library's message without its "[json.exception.type_error.302] " tag, for the
/// people who fix the file.
std::string JsonLibraryMessage(std::string_view what);

}  // namespace engine
