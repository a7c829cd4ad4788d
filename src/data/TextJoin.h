#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tables {

/// Joins pieces by appending. Messages are built this way rather than with `"text" + s`,
/// whose inlined insert trips a false -Wrestrict in optimised g++ 12 builds.
inline std::string Concat(std::initializer_list<std::string_view> parts) {
  std::string text;
  size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  text.reserve(size);
  for (std::string_view part : parts) text.append(part);
  return text;
}

/// Puts values[i] in place of each "{i}" of a text from the language tables (a translation
/// may order its placeholders as its language needs). A missing value leaves its mark.
inline std::string Fill(std::string text, std::initializer_list<std::string_view> values) {
  size_t i = 0;
  for (std::string_view value : values) {
    const std::string mark = "{" + std::to_string(i++) + "}";
    for (size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size())) {
      text.replace(at, mark.size(), value);
    }
  }
  return text;
}

}  // namespace tables
