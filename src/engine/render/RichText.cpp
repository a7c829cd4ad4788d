/*
 * Splits tagged text into coloured runs with a stack of colours whose bottom is the base colour.
 * Plain characters gather in a buffer that is flushed as a run before the stack changes.
 */
#include "engine/render/RichText.h"

#include <cctype>
#include <optional>

namespace engine {

namespace {

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // tolower needs a value in the unsigned char range, and a plain char may be negative.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<Color> ParseColor(std::string_view v) {
  // Only a matching pair of quotes is taken off; a lone quote stays and makes the colour unknown.
  if (!v.empty() && (v.front() == '"' || v.front() == '\'') && v.size() >= 2 &&
      v.back() == v.front()) {
    v = v.substr(1, v.size() - 2);
  }
  if (!v.empty() && v[0] == '#') {
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return std::nullopt;
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < v.size(); i += 2) {
      const int hi = Hex(v[i]), lo = Hex(v[i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      // For "#ff8000", i = 2 reads 8 and 0, so bytes[1] = 128; alpha keeps 255 unless eight digits
      // are given.
      bytes[i / 2] = hi * 16 + lo;
    }
    return Color::FromBytes(static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]),
                            static_cast<uint8_t>(bytes[2]), static_cast<uint8_t>(bytes[3]));
  }
  struct Named {
    std::string_view name;
    Color c;
  };
  static const Named kNames[] = {
      {"red", {1, 0, 0}},           {"green", {0, 1, 0}},
      {"blue", {0, 0, 1}},          {"yellow", {1, 0.92f, 0.016f}},
      {"white", {1, 1, 1}},         {"black", {0, 0, 0}},
      {"orange", {1, 0.65f, 0}},    {"purple", {0.5f, 0, 0.5f}},
      {"grey", {0.5f, 0.5f, 0.5f}},
  };
  for (const Named& n : kNames) {
    // Matched exactly, so "Red" is no colour and its tag stays as text.
    if (n.name == v) return n.c;
  }
  return std::nullopt;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
  std::vector<TextRun> runs;
  std::vector<Color> stack{base};
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    // Neighbours of equal colour merge, so a tag that repeats the current colour does not split
    // the run.
    if (!runs.empty() && runs.back().color == stack.back()) {
      runs.back().text += current;
    } else {
      runs.push_back({current, stack.back()});
    }
    current.clear();
  };
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        // The base colour must stay on the stack; a stray closing tag therefore falls through and
        // is kept as text.
        if (tag == "/color" && stack.size() > 1) {
          flush();
          stack.pop_back();
          i = close + 1;
          continue;
        }
        if (tag.starts_with("color=")) {
          if (auto c = ParseColor(tag.substr(6))) {
            flush();
            // Scaled by the base, not by the enclosing tag, so a half transparent base fades the
            // tagged text as well.
            stack.push_back(Color(c->r * base.r, c->g * base.g, c->b * base.b, c->a * base.a));
            i = close + 1;
            continue;
          }
        }
      }
    }
    // Takes one character even after a failed tag, so in "<<color=red>" the first '<' is text and
    // the second still opens a tag.
    current += text[i++];
  }
  flush();
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  for (const TextRun& r : ParseRichText(text, Color::White())) out += r.text;
  return out;
}

}  // namespace engine
