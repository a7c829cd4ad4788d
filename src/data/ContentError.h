#pragma once

#include <stdexcept>
#include <string>
#include <vector>

/// Broken content found at load time: one line per problem, each `path:row:column: what`.
/// The game refuses to start on it; `--check-content` prints the lines.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(std::vector<std::string> lines);

  /// Every problem found, in the order the loader met them.
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

/// Collects content problems while loading goes on, so one run reports all of them.
class ContentReport {
 public:
  /// Adds `path:row:column: what`.
  void Add(const std::string& path, int row, const std::string& column, const std::string& what);
  /// `path:place:column: what`, where a row number does not name the place (a map object).
  void Add(const std::string& path, const std::string& place, const std::string& column,
           const std::string& what);
  bool Empty() const { return lines_.empty(); }
  const std::vector<std::string>& Lines() const { return lines_; }
  std::vector<std::string> TakeLines() { return std::move(lines_); }

 private:
  std::vector<std::string> lines_;
};
