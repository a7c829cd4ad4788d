/*
 * Turns marked-up text into positioned runs in three steps. ParseMarkup splits the string into
 * spans of one colour and size, LayoutText cuts the spans into tokens and fills lines with them
 * through LineBuilder, and AlignText then shifts the finished lines inside a rectangle. Tokens
 * point into the span vector, so the spans must stay unchanged while LayoutText runs. Widths and
 * line heights come from TextMetrics, in pixels.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/ui/TextMetrics.h"

namespace engine::ui {

namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Names match in lower case only. `out` is written only on success, so a bad value leaves the
// caller's colour alone.
bool ParseColour(std::string_view v, Color& out) {
  struct Named {
    const char* name;
    Color c;
  };
  static const Named names[] = {{"red", {1, 0, 0}},          {"green", {0, 1, 0}},
                                {"blue", {0, 0, 1}},         {"yellow", {1, 0.92f, 0.016f}},
                                {"white", {1, 1, 1}},        {"black", {0, 0, 0}},
                                {"orange", {1, 0.65f, 0}},   {"purple", {0.63f, 0.13f, 0.94f}},
                                {"grey", {0.5f, 0.5f, 0.5f}}};
  for (const Named& n : names) {
    if (v == n.name) return out = n.c, true;
  }
  // Only #rrggbb and #rrggbbaa pass, which also guarantees that the loop below finds a complete
  // pair of digits at each step.
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return false;
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 1, k = 0; i < v.size(); i += 2, ++k) {
    const int hi = Hex(v[i]), lo = Hex(v[i + 1]);
    if (hi < 0 || lo < 0) return false;
    // "#ff8000" gives 255/255, 128/255 and 0; alpha keeps its preset 1 when the last pair is
    // absent.
    ch[k] = (hi * 16 + lo) / 255.0f;
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

enum class Tag { None, OpenColor, CloseColor, OpenSize, CloseSize, Drop };

// Reads a tag at s[i] == '<'; on success `len` is its length.
Tag ReadTag(std::string_view s, size_t i, size_t& len, Color& colour, float& size) {
  // None makes the caller keep the '<' as ordinary text, so an unclosed '<' or an unknown tag
  // shows as typed.
  const size_t end = s.find('>', i);
  if (end == std::string_view::npos) return Tag::None;
  const std::string_view body = s.substr(i + 1, end - i - 1);
  len = end - i + 1;
  if (body == "/color") return Tag::CloseColor;
  if (body == "/size") return Tag::CloseSize;
  if (body == "b" || body == "/b" || body == "i" || body == "/i") return Tag::Drop;
  if (body.rfind("color=", 0) == 0) {
    return ParseColour(body.substr(6), colour) ? Tag::OpenColor : Tag::None;
  }
  if (body.rfind("size=", 0) == 0) {
    const std::string_view v = body.substr(5);
    int n = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // The whole value must be a positive integer: "20" passes, while "20px" and "0" do not.
    if (ec != std::errc() || p != v.data() + v.size() || n <= 0) return Tag::None;
    size = static_cast<float>(n);
    return Tag::OpenSize;
  }
  return Tag::None;
}

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view s, Color base) {
  std::vector<TextSpan> out;
  // The bottom entries stand for untagged text and are never popped, so back() is valid even after
  // stray closing tags. Size 0 means no size tag is open; LayoutText then uses its default pixel
  // size.
  std::vector<Color> colours{base};
  std::vector<float> sizes{0.0f};
  std::string cur;
  auto flush = [&] {
    if (cur.empty()) return;
    const bool tagged = colours.size() > 1;
    // Text whose look did not change joins the previous span, so "a<b>b</b>c" yields a single span
    // "abc" and a dropped tag does not split a word for the line breaker.
    if (!out.empty() && out.back().color == colours.back() && out.back().size == sizes.back() &&
        out.back().tagged == tagged) {
      out.back().text += cur;
    } else {
      out.push_back({cur, colours.back(), sizes.back(), tagged});
    }
    cur.clear();
  };
  for (size_t i = 0; i < s.size();) {
    if (s[i] == '<') {
      size_t len = 0;
      Color c;
      float size = 0;
      const Tag tag = ReadTag(s, i, len, c, size);
      if (tag != Tag::None) {
        // The text gathered so far belongs to the old colour and size, so it must be flushed
        // before the stacks change.
        flush();
        if (tag == Tag::OpenColor)
          colours.push_back({c.r * base.r, c.g * base.g, c.b * base.b, c.a * base.a});
        if (tag == Tag::CloseColor && colours.size() > 1) colours.pop_back();
        if (tag == Tag::OpenSize) sizes.push_back(size);
        if (tag == Tag::CloseSize && sizes.size() > 1) sizes.pop_back();
        i += len;
        continue;
      }
    }
    // Copying byte by byte keeps UTF-8 intact, since no byte of a multi-byte character equals '<'.
    cur += s[i++];
  }
  flush();
  return out;
}

std::string PlainText(std::string_view text) {
  // Runs the real parser, so just the tags it recognises vanish: "<b>Hi</b> <3" becomes "Hi <3".
  std::string out;
  for (const TextSpan& s : ParseMarkup(text, Color::White())) out += s.text;
  return out;
}

int CharacterCount(std::string_view text) {
  const std::string plain = PlainText(text);
  int n = 0;
  for (size_t i = 0; i < plain.size(); ++n) NextCodePoint(plain, i);
  return n;
}

namespace {

// A piece of text that stays on one line unless it is wider than the line. `span` is borrowed from
// the vector given to LayoutText, and `w` stays 0 for a newline.
struct Token {
  enum class Kind { Word, Space, Newline } kind;
  std::string text;
  const TextSpan* span;
  float pixels;
  float w;
};

// Hangul is written in words with spaces between them: a line breaks at the spaces, never
// inside a word. Chinese and Japanese break between any two characters.
bool IsHangul(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
         (c >= 0xAC00 && c <= 0xD7AF);
}

bool BreaksAround(char32_t c) {
  return IsWide(c) && !IsHangul(c);
}

// Marks that never start a line (closing brackets and quotes, stops, commas, the long vowel,
// the wave dash and small kana) and marks that never end one (opening brackets and quotes).
// The wave dash is written as its code point: the bundled font has no glyph for it, and the web
// build cuts the font down to the characters written out in the sources.
bool NeverStartsLine(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U"。、，．・：；！？）」』】》〉〕］｝”’…‥ー\u301Cぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
      U"),.!?:;]}%";
  return kMarks.find(c) != std::u32string_view::npos;
}

bool NeverEndsLine(char32_t c) {
  static constexpr std::u32string_view kMarks = U"（「『【《〈〔［｛“‘([{";
  return kMarks.find(c) != std::u32string_view::npos;
}

char32_t FirstCodePoint(const std::string& s) {
  size_t i = 0;
  return s.empty() ? 0 : NextCodePoint(s, i);
}

char32_t LastCodePoint(const std::string& s) {
  // Walks back over continuation bytes to the lead byte of the last character. Its caller passes
  // the text of a word token, which is never empty.
  size_t i = s.size();
  while (i > 0 && (static_cast<unsigned char>(s[i - 1]) & 0xC0) == 0x80) --i;
  if (i > 0) --i;
  return NextCodePoint(s, i);
}

void Tokenise(const TextSpan& span, float pixels, TextMetrics& m, std::vector<Token>& out) {
  const std::string& s = span.text;
  size_t i = 0;
  // Gluing looks no further back than this index, so marks join words of their own span only; a
  // token has room for just one span's colour and size.
  const size_t first = out.size();
  while (i < s.size()) {
    const size_t start = i;
    const char32_t c = NextCodePoint(s, i);
    Token t{Token::Kind::Word, {}, &span, pixels, 0.0f};
    if (c == U'\n') {
      t.kind = Token::Kind::Newline;
    } else if (c == U' ') {
      t.kind = Token::Kind::Space;
      while (i < s.size() && s[i] == ' ') ++i;
    } else if (!BreaksAround(c)) {
      // A word runs to the next space, newline or character a line may break around.
      for (size_t j = i; j < s.size();) {
        // k looks ahead and i follows only once the character is accepted, so the one that ends
        // the word starts the next token.
        size_t k = j;
        const char32_t n = NextCodePoint(s, k);
        if (n == U' ' || n == U'\n' || BreaksAround(n)) break;
        j = i = k;
      }
    }
    t.text = s.substr(start, i - start);
    // A closing mark stays with what it closes, an opening mark with what it opens.
    const bool glue = t.kind == Token::Kind::Word && out.size() > first &&
                      out.back().kind == Token::Kind::Word &&
                      (NeverStartsLine(FirstCodePoint(t.text)) ||
                       NeverEndsLine(LastCodePoint(out.back().text)));
    // "文" followed by "。" becomes the one token "文。", so a wrap moves both together. The joined
    // text is measured again as a whole.
    if (glue) {
      out.back().text += t.text;
      out.back().w = m.Width(out.back().text, pixels);
      continue;
    }
    if (t.kind != Token::Kind::Newline) t.w = m.Width(t.text, pixels);
    out.push_back(std::move(t));
  }
}

// Collects the runs of the current line and moves them into the result when the line ends. x and y
// are the pen position, with y growing downward from the top of the text; `tallest` is the largest
// pixel size put on the line so far.
struct LineBuilder {
  TextLayoutResult& r;
  TextMetrics& m;
  float lineSpacing;
  float basePixels;
  std::vector<PlacedRun> line;
  float x = 0.0f;
  float y = 0.0f;
  float tallest = 0.0f;

  void Put(const Token& t) {
    if (t.kind == Token::Kind::Space && line.empty()) return;  // no space opens a line
    tallest = std::max(tallest, t.pixels);
    // Neighbours of the same look extend one run, so a line of plain words ends up as a single
    // run.
    if (!line.empty() && line.back().color == t.span->color && line.back().pixels == t.pixels &&
        line.back().tagged == t.span->tagged) {
      line.back().text += t.text;
      line.back().w += t.w;
    } else {
      line.push_back({t.text, t.span->color, t.pixels, x, 0.0f, t.w, 0, t.span->tagged});
    }
    x += t.w;
  }
  void End() {
    // Trailing spaces do not count toward the line's width.
    while (!line.empty()) {
      PlacedRun& last = line.back();
      const size_t keep = last.text.find_last_not_of(' ');
      if (keep == std::string::npos) {
        // A run of nothing but spaces goes entirely, and the loop then trims the run before it.
        line.pop_back();
        continue;
      }
      if (keep + 1 < last.text.size()) {
        last.text.resize(keep + 1);
        last.w = m.Width(last.text, last.pixels);
      }
      break;
    }
    // A blank line has no tallest run and takes the base size, so empty lines keep their height.
    const float h = m.LineHeight(tallest > 0 ? tallest : basePixels) * lineSpacing;
    float width = 0.0f;
    for (PlacedRun& run : line) {
      // With line heights of 40 for the line and 20 for a smaller run, that run starts 20 lower.
      run.y = y + (h - m.LineHeight(run.pixels) * lineSpacing);  // share the baseline
      run.line = r.lines;
      width = std::max(width, run.x + run.w);
      r.runs.push_back(std::move(run));
    }
    r.width = std::max(r.width, width);
    y += h;
    r.height = y;
    ++r.lines;
    line.clear();
    x = 0.0f;
    tallest = 0.0f;
  }
};

}  // namespace

TextLayoutResult LayoutText(const std::vector<TextSpan>& spans, TextMetrics& metrics,
                            const TextLayoutParams& p) {
  TextLayoutResult r;
  r.pixels = p.pixels;
  std::vector<Token> tokens;
  for (const TextSpan& s : spans) {
    // A tagged size is scaled by sizeScale, while untagged text takes p.pixels as it is.
    Tokenise(s, s.size > 0 ? s.size * p.sizeScale : p.pixels, metrics, tokens);
  }
  LineBuilder lb{r, metrics, p.lineSpacing, p.pixels, {}};
  const bool wrap = p.maxWidth > 0.0f;
  for (const Token& t : tokens) {
    if (t.kind == Token::Kind::Newline) {
      lb.End();
      continue;
    }
    // Only words wrap; spaces may run past the edge because End trims them. With a width of 100, a
    // word of 60, a space of 10 and another word of 60 reach 130, so the first line ends at 60
    // wide and the second word opens the next. The 0.01 keeps rounding from wrapping text that
    // fits exactly.
    if (wrap && t.kind == Token::Kind::Word && lb.x + t.w > p.maxWidth + 0.01f) {
      if (!lb.line.empty()) lb.End();
      if (t.w > p.maxWidth) {
        // A word wider than the line goes character by character.
        for (size_t i = 0; i < t.text.size();) {
          const size_t start = i;
          NextCodePoint(t.text, i);
          Token piece = t;
          piece.text = t.text.substr(start, i - start);
          piece.w = metrics.Width(piece.text, t.pixels);
          // The check for an empty line lets a character wider than the whole width still be
          // placed, one to a line.
          if (!lb.line.empty() && lb.x + piece.w > p.maxWidth + 0.01f) lb.End();
          lb.Put(piece);
        }
        continue;
      }
    }
    lb.Put(t);
  }
  // Closes the last line. A trailing newline opens one more, blank line, so "a\n" has two.
  if (!lb.line.empty() || r.lines == 0 ||
      (!tokens.empty() && tokens.back().kind == Token::Kind::Newline))
    lb.End();
  // For empty text the call above has just added a blank line; it is taken back so that nothing
  // takes up no height.
  if (tokens.empty()) r.lines = 0, r.height = 0;
  return r;
}

// Adds offsets to the positions already there, so it expects a layout fresh from LayoutText; a
// second call would shift it again.
void AlignText(TextLayoutResult& layout, TextAnchor anchor, float w, float h) {
  const int a = static_cast<int>(anchor);
  // Relies on the anchors being numbered row by row from the top, three to a row: 5 gives column 2
  // and row 1, so fx is 1 (right) and fy 0.5 (middle).
  const float fx = (a % 3) * 0.5f, fy = (a / 3) * 0.5f;
  // Negative when the text is taller than the rectangle: 120 in 100 at the middle gives -10, so it
  // overflows equally at both ends.
  const float dy = (h - layout.height) * fy;
  // Shift each line by its own width.
  size_t i = 0;
  while (i < layout.runs.size()) {
    size_t j = i;
    float lineW = 0.0f;
    const int line = layout.runs[i].line;
    // Runs of one line lie next to each other because End appends them line by line; the grouping
    // depends on that order.
    while (j < layout.runs.size() && layout.runs[j].line == line) {
      lineW = std::max(lineW, layout.runs[j].x + layout.runs[j].w);
      ++j;
    }
    const float dx = (w - lineW) * fx;
    for (size_t k = i; k < j; ++k) layout.runs[k].x += dx, layout.runs[k].y += dy;
    i = j;
  }
}

}  // namespace engine::ui
