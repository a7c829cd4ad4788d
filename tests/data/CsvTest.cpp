/*
 * Runs CSV text through Parse and compares the records and the problem list with expected values.
 * The first suite is parameterized: each CsvCase is well-formed text that must give no problems,
 * the right cells and the right starting line for each record. The second feeds broken quoting and
 * expects exactly one problem for each text, with its position and wording.
 */
#include <gtest/gtest.h>

#include "data/Csv.h"

namespace {

using tables::csv::Parse;
using tables::csv::Problem;
using tables::csv::Record;

struct CsvCase {
  const char* name;
  std::string text;
  std::vector<std::vector<std::string>> cells;
  std::vector<int> lines;
};

class CsvSplit : public testing::TestWithParam<CsvCase> {};

TEST_P(CsvSplit, CellsAndStartLines) {
  const CsvCase& c = GetParam();
  std::vector<Problem> problems;
  std::vector<Record> records = Parse(c.text, problems);
  EXPECT_TRUE(problems.empty()) << problems.front().what;
  // Stops here on a count mismatch, because the loop indexes the expected vectors by record
  // number.
  ASSERT_EQ(records.size(), c.cells.size());
  for (size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].cells, c.cells[i]) << "record " << i;
    EXPECT_EQ(records[i].line, c.lines[i]) << "record " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rfc4180, CsvSplit,
    testing::Values(
        CsvCase{"plain", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        CsvCase{"crlf_and_no_final_newline", "a,b\r\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
        CsvCase{"bom", "\xEF\xBB\xBFID,x\n1,2\n", {{"ID", "x"}, {"1", "2"}}, {1, 2}},
        CsvCase{"empty_cells", "a,b,c\n,,\n", {{"a", "b", "c"}, {"", "", ""}}, {1, 2}},
        CsvCase{"quoted_json",
                "a,b\n1,\"[{\"\"id\"\":3,\"\"q\"\":5}]\"\n",
                {{"a", "b"}, {"1", "[{\"id\":3,\"q\":5}]"}},
                {1, 2}},
        CsvCase{"comma_and_newline_inside_quotes",
                "a,b\n\"x,y\",\"two\nlines\"\n3,4\n",
                {{"a", "b"}, {"x,y", "two\nlines"}, {"3", "4"}},
                {1, 2, 4}},
        CsvCase{"blank_lines_skipped", "a\n\n1\n\n", {{"a"}, {"1"}}, {1, 3}},
        CsvCase{"quoted_empty_is_a_record", "a\n\"\"\n", {{"a"}, {""}}, {1, 2}},
        CsvCase{"utf8_passes",
                "ID,Chinese\nLevel,等级\n",
                {{"ID", "Chinese"}, {"Level", "等级"}},
                {1, 2}}),
    [](const testing::TestParamInfo<CsvCase>& info) { return info.param.name; });

TEST(CsvProblems, MalformedQuotingIsReportedWithLineAndCell) {
  struct Case {
    std::string text;
    int line;
    // Cells count from 0 while lines count from 1: in "1,x\"y" the fault is in cell 1, the second
    // one.
    int cell;
    std::string what;
  } cases[] = {
      {"a,b\n1,x\"y\n", 2, 1, "quote inside an unquoted cell"},
      {"a,b\n1,\"x\"y\n", 2, 1, "text after the closing quote"},
      {"a,b\n1,2\n3,\"open\n", 3, 1, "quoted cell is never closed"},
  };
  for (const Case& c : cases) {
    std::vector<Problem> problems;
    Parse(c.text, problems);
    ASSERT_EQ(problems.size(), 1u) << c.text;
    EXPECT_EQ(problems[0].line, c.line) << c.text;
    EXPECT_EQ(problems[0].cell, c.cell) << c.text;
    EXPECT_EQ(problems[0].what, c.what) << c.text;
  }
}

}  // namespace
