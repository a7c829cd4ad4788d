#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextMetrics.h"

using namespace engine;
using namespace engine::ui;

namespace {

TEST(UiMarkup, ColourAndSizeTagsNestAndBrokenTagsStayText) {
  const auto spans = ParseMarkup("a<color=#ff0000>b<size=40>c</size>d</color><b>e</b><color=#zz>f",
                                 Color::White());
  ASSERT_EQ(spans.size(), 5u);
  EXPECT_EQ(spans[0].text, "a");
  EXPECT_EQ(spans[1].text, "b");
  EXPECT_EQ(spans[1].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(spans[2].text, "c");
  EXPECT_EQ(spans[2].size, 40.0f);
  EXPECT_EQ(spans[3].text, "d");
  // The closed bold tag leaves no style change behind, so "e" and the malformed tag after it end
  // up in one span.
  EXPECT_EQ(spans[4].text, "e<color=#zz>f");  // bold is dropped, the broken tag is text
  EXPECT_EQ(PlainText("<color=#4169e0>+3</color> 力量"), "+3 力量");
  EXPECT_EQ(CharacterCount("<color=#ff0000>无尽的剑</color>"), 4);
  EXPECT_EQ(PlainText("x<color=#zz>y"), "x<color=#zz>y");
}

TEST(UiTextLayout, WrapsLatinAtSpacesCjkBetweenCharactersAndKeepsNewlines) {
  ApproxTextMetrics m;  // latin 0.55 em, space 0.3 em, CJK 1 em
  TextLayoutParams p;
  p.pixels = 20;
  // At 20 pixels a Latin letter is 11 wide and a space 6, so both words together need 55 + 6 + 55
  // = 116.
  p.maxWidth = 70;  // "hello" is 55 wide: one word a line
  TextLayoutResult r = LayoutText(ParseMarkup("hello world", Color::White()), m, p);
  ASSERT_EQ(r.lines, 2);
  EXPECT_EQ(r.runs[0].text, "hello");
  EXPECT_EQ(r.runs[1].text, "world");
  // Five characters of 20 each fall into lines of two, two and one.
  p.maxWidth = 50;  // 2.5 CJK characters a line
  r = LayoutText(ParseMarkup("一二三四五", Color::White()), m, p);
  EXPECT_EQ(r.lines, 3);
  r = LayoutText(ParseMarkup("a\nb", Color::White()), m, p);
  EXPECT_EQ(r.lines, 2);
  // Two letters take 22 and a third would reach 33, so eight letters need four lines.
  p.maxWidth = 30;  // a word longer than the line breaks between its letters, two a line
  r = LayoutText(ParseMarkup("abcdefgh", Color::White()), m, p);
  EXPECT_EQ(r.lines, 4);
  p.maxWidth = 0;  // no wrapping: one line, as wide as it is
  r = LayoutText(ParseMarkup("one two three", Color::White()), m, p);
  EXPECT_EQ(r.lines, 1);
}

// Each language breaks as it is written: Korean between words, Chinese and Japanese never with
// a closing mark or a stop at the start of a line (nor an opening one at its end).
TEST(UiTextLayout, LinesBreakAsEachLanguageDoes) {
  ApproxTextMetrics m;
  TextLayoutParams p;
  p.pixels = 20;
  auto lines = [&](const char* text, float width) {
    p.maxWidth = width;
    const TextLayoutResult r = LayoutText(ParseMarkup(text, Color::White()), m, p);
    std::vector<std::string> out(static_cast<size_t>(r.lines));
    for (const PlacedRun& run : r.runs) out[static_cast<size_t>(run.line)] += run.text;
    return out;
  };
  using L = std::vector<std::string>;
  EXPECT_EQ(lines("이끼 슬라임 처치", 110), (L{"이끼 슬라임", "처치"})) << "never inside a word";
  EXPECT_EQ(lines("一二三。", 60), (L{"一二", "三。"})) << "the stop stays with its word";
  EXPECT_EQ(lines("一二、三四", 60), (L{"一二、", "三四"}));
  EXPECT_EQ(lines("ハーガン", 50), (L{"ハー", "ガン"})) << "nor a long vowel mark";
  EXPECT_EQ(lines("一二「三」", 60), (L{"一二", "「三」"})) << "an opening mark goes with what it opens";
}

TEST(UiTextLayout, AlignsEachLineInItsBox) {
  ApproxTextMetrics m;
  TextLayoutParams p;
  p.pixels = 20;
  TextLayoutResult r = LayoutText(ParseMarkup("ab\nabcd", Color::White()), m, p);
  AlignText(r, TextAnchor::LowerRight, 100, 100);
  EXPECT_FLOAT_EQ(r.runs[0].x + r.runs[0].w, 100.0f);
  EXPECT_FLOAT_EQ(r.runs[1].x + r.runs[1].w, 100.0f);
  // At 20 pixels the last line starts 25 above the bottom edge of the box.
  EXPECT_FLOAT_EQ(r.runs[1].y + 25.0f, 100.0f);
}

TEST_F(UiFixture, BestFitShrinksUntilTheTextFitsAndTruncateCutsLines) {
  Text& t =
      widgets::MakeText(root, "T", "a long caption that will not fit at forty", 40, {300, 60});
  t.bestFit = true;
  t.minSize = 10;
  LayoutFor(1920, 1080);
  const TextLayoutResult& r = t.LayoutFor(300, 60, 1.0f);
  EXPECT_LT(r.pixels, 40.0f);
  // The half unit above 60 is tolerance for the measured height.
  EXPECT_LE(r.height, 60.5f);
  EXPECT_GE(r.pixels, 10.0f);

  // Two lines of 25 fit in 55, while a third would need 75.
  Text& cut = widgets::MakeText(root, "Cut", "1\n2\n3\n4", 20, {100, 55});
  cut.truncate = true;
  EXPECT_EQ(cut.LayoutFor(100, 55, 1.0f).runs.size(), 2u);
}

TEST_F(UiFixture, TextDrawsOneCommandPerColourRunWithTheCanvasScale) {
  Text& t = widgets::MakeText(root, "T", "HP <color=#ff0000>12</color>", 30, {400, 60});
  t.color = Color{1, 1, 1, 0.5f};
  LayoutFor(960, 540);  // half the reference: 15-pixel glyphs
  DrawList list;
  ui.BuildDrawList(list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].path, "HP ");
  EXPECT_EQ(list[1].path, "12");
  EXPECT_FLOAT_EQ(list[1].pixelSize, 15.0f);
  // The tag replaces the label's red, green and blue, but the label's alpha still multiplies in: 1
  // * 0.5 = 0.5.
  EXPECT_EQ(list[1].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_GT(list[1].rect.x, list[0].rect.x);

  // A colour tag overrides the label's colour; the untagged run keeps it.
  t.color = Color{0.15f, 0.15f, 0.15f, 1.0f};
  t.SetText("a<color=#ffffff>b</color>");
  list.clear();
  ui.BuildDrawList(list);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].color, (Color{0.15f, 0.15f, 0.15f, 1.0f}));
  EXPECT_EQ(list[1].color, (Color{1, 1, 1, 1}));
}

}  // namespace
