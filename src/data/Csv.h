#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tables::csv {

/// One record of a CSV file and the line it starts on (1-based; quoted cells may span lines).
struct Record {
  int line = 0;
  std::vector<std::string> cells;
};

/// A malformed spot: the line and the 0-based cell index where it was found.
struct Problem {
  int line = 0;
  int cell = 0;
  std::string what;
};

/// Splits RFC 4180 text (comma separated, `"` quoting with `""` escapes, CRLF or LF line
/// ends, an optional UTF-8 byte order mark). Blank lines are skipped. A record that is
/// malformed is still returned with what could be read, and a problem is added.
std::vector<Record> Parse(std::string_view text, std::vector<Problem>& problems);

}  // namespace tables::csv
