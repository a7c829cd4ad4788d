/*
 * Formats content problems as report lines and joins them into the message text an exception
 * carries.
 */
#include "data/ContentError.h"

#include "data/TextJoin.h"

namespace {

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

}  // namespace

// The base class is initialised before lines_, so JoinLines reads the vector before std::move
// hands its contents over.
ContentError::ContentError(std::vector<std::string> lines)
    : std::runtime_error(JoinLines(lines)), lines_(std::move(lines)) {}

void ContentReport::Add(const std::string& path, int row, const std::string& column,
                        const std::string& what) {
  Add(path, std::to_string(row), column, what);
}

void ContentReport::Add(const std::string& path, const std::string& place,
                        const std::string& column, const std::string& what) {
  lines_.push_back(tables::Concat({path, ":", place, ":", column, ": ", what}));
}
