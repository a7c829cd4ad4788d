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

}  // namespace tables
