/*
 * Checks that ParseRichText cuts a label into runs of one colour each, and that StripRichText
 * keeps just the visible text.
 */
#include <gtest/gtest.h>

#include "engine/render/RichText.h"

using engine::Color;
using engine::TextRun;

// Tags nest: closing the inner one returns to the outer colour, and an inner colour replaces the
// outer instead of multiplying it. Two more hex digits set the alpha, 80 being 128 / 255, and an
// unclosed tag lasts to the end.
TEST(RichText, SplitsColourTagsIntoRunsAndLeavesBrokenTagsAsText) {
  const Color w = Color::White(), red(1, 0, 0), green(0, 1, 0);
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  } cases[] = {
      {"plain", {{"plain", w}}},
      {"a<color=#ff0000>b</color>c", {{"a", w}, {"b", red}, {"c", w}}},
      {"<color=#00FF00>x<color=red>y</color>z</color>", {{"x", green}, {"y", red}, {"z", green}}},
      {"<color=#ff000080>h</color>", {{"h", Color(1, 0, 0, 128 / 255.0f)}}},
      {"<color=#ff0000>open", {{"open", red}}},
      {"<color=#zz0000>x</color>", {{"<color=#zz0000>x</color>", w}}},
      {"1 < 2 > 0", {{"1 < 2 > 0", w}}},
      {"</color>", {{"</color>", w}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::ParseRichText(c.text, w), c.runs) << c.text;
  // The label's own colour multiplies the tags'.
  EXPECT_EQ(engine::ParseRichText("<color=#ffffff>a</color>", Color(0.5f, 0.5f, 0.5f)),
            (std::vector<TextRun>{{"a", Color(0.5f, 0.5f, 0.5f)}}));
  EXPECT_EQ(engine::StripRichText("HP <color=#ff0000>12</color>/30"), "HP 12/30");
}
