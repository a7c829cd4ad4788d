/*
 * Turns CSV text into records in one forward pass. Run calls ReadRecord until the text is used up,
 * and ReadRecord calls ReadCell for each cell, all moving the same position and line counter.
 * ReadCell leaves the separator to ReadRecord, which decides between another cell and the end of
 * the record.
 */
#include "data/Csv.h"

namespace tables::csv {
namespace {

// A small state machine over the bytes; UTF-8 passes through untouched since every byte
// that matters here (comma, quote, CR, LF) is ASCII.
class Parser {
 public:
  Parser(std::string_view text, std::vector<Problem>& problems) : text_(text), problems_(problems) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
  }

  std::vector<Record> Run() {
    std::vector<Record> records;
    while (pos_ < text_.size()) {
      Record record = ReadRecord();
      // A line holding only `""` is kept, because lastCellQuoted_ tells an empty quoted cell from
      // an empty line.
      bool blank = record.cells.size() == 1 && record.cells[0].empty() && !lastCellQuoted_;
      if (!blank) records.push_back(std::move(record));
    }
    return records;
  }

 private:
  Record ReadRecord() {
    Record record;
    record.line = line_;
    for (;;) {
      record.cells.push_back(ReadCell(record));
      if (pos_ >= text_.size()) return record;
      char c = text_[pos_];
      if (c == ',') {
        ++pos_;
        // Goes round again even at the end of the text, so `a,` gives two cells, the second empty.
        continue;
      }
      SkipLineEnd();
      return record;
    }
  }

  // Reads one cell and stops before the comma or line end that follows it.
  std::string ReadCell(const Record& record) {
    std::string cell;
    lastCellQuoted_ = pos_ < text_.size() && text_[pos_] == '"';
    if (!lastCellQuoted_) {
      while (pos_ < text_.size() && !AtSeparator()) {
        if (text_[pos_] == '"') Report(record, "quote inside an unquoted cell");
        cell += text_[pos_++];
      }
      return cell;
    }
    int startLine = line_;
    ++pos_;
    for (;;) {
      if (pos_ >= text_.size()) {
        problems_.push_back(
            {startLine, static_cast<int>(record.cells.size()), "quoted cell is never closed"});
        return cell;
      }
      char c = text_[pos_++];
      if (c == '"') {
        if (pos_ < text_.size() && text_[pos_] == '"') {
          cell += '"';
          ++pos_;
          continue;
        }
        break;
      }
      if (c == '\n') ++line_;
      cell += c;
    }
    if (pos_ < text_.size() && !AtSeparator()) {
      Report(record, "text after the closing quote");
      while (pos_ < text_.size() && !AtSeparator()) cell += text_[pos_++];
    }
    return cell;
  }

  // Reads text_[pos_] unchecked, so callers test pos_ first. A CR counts only before LF or at the
  // end of the text; elsewhere it is cell text.
  bool AtSeparator() const {
    char c = text_[pos_];
    return c == ',' || c == '\n' ||
           (c == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ||
           (c == '\r' && pos_ + 1 == text_.size());
  }

  void SkipLineEnd() {
    if (text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    ++line_;
  }

  void Report(const Record& record, const char* what) {
    // The cell being read is not yet in the record, so the count so far is its 0-based index.
    // Repeats on the same line and cell are dropped: `a"b"c` gives one problem.
    int cell = static_cast<int>(record.cells.size());
    if (!problems_.empty() && problems_.back().line == line_ && problems_.back().cell == cell)
      return;
    problems_.push_back({line_, cell, what});
  }

  std::string_view text_;
  std::vector<Problem>& problems_;
  size_t pos_ = 0;
  int line_ = 1;
  bool lastCellQuoted_ = false;
};

}  // namespace

std::vector<Record> Parse(std::string_view text, std::vector<Problem>& problems) {
  return Parser(text, problems).Run();
}

}  // namespace tables::csv
