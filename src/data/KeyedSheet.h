#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "data/Sheet.h"

namespace tables {

/// A loaded sheet with its key lookup and where each row came from, so that later checks
/// can point at `path:line`.
template <class Row>
struct KeyedSheet {
  Sheet<Row> sheet;
  /// Key value -> index in `sheet.elements`.
  std::unordered_map<typename Row::Key, int> index;
  /// The file the sheet was read from (or the name it was given as text).
  std::string path;
  /// The line each row starts on, by row index.
  std::vector<int> lines;

  const Row* Find(const typename Row::Key& key) const {
    auto it = index.find(key);
    return it == index.end() ? nullptr : &sheet.elements[static_cast<size_t>(it->second)];
  }
  int LineOf(int rowIndex) const { return lines[static_cast<size_t>(rowIndex)]; }
};

}  // namespace tables
