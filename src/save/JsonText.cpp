/*
 * Writes saved records as JSON text and reads them back. JsonOut appends names and values to one
 * string. JsonIn moves a single position forward through the text: the caller opens a container,
 * loops on NextKey or NextElement, and must read or Skip each value before the next turn. Typed
 * reads check the kind first, and what does not fit ends in Fail, which throws
 * SaveUnreadableError. The nesting depth and the first-element flag are shared by all levels, so
 * containers must be read to their end.
 */
#include "save/JsonText.h"

#include <charconv>
#include <cmath>

#include "engine/FloatChars.h"
#include "save/SaveStoreError.h"

namespace {

constexpr int kMaxDepth = 64;  // records nest a few levels; this only guards the stack

// Packs the code point into one to four bytes, six bits in each byte after the first. U+20AC takes
// the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

/// Length of the well-formed UTF-8 sequence at `s[i]`, or 0 when it is not one.
size_t Utf8Length(std::string_view s, size_t i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = byte(i);
  // Lead bytes 80 to C1 give 0: they are continuation bytes, or could only start an overlong form.
  size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
  // The length test must come before the loop, which reads up to n - 1 bytes past i.
  if (n == 0 || c > 0xF4 || i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  }
  unsigned char c1 = byte(i + 1);
  if (c == 0xE0 && c1 < 0xA0) return 0;   // overlong
  if (c == 0xED && c1 >= 0xA0) return 0;  // surrogate
  if (c == 0xF0 && c1 < 0x90) return 0;   // overlong
  if (c == 0xF4 && c1 >= 0x90) return 0;  // beyond U+10FFFF
  return n;
}

}  // namespace

// ---- JsonOut ----

void JsonOut::Key(std::string_view name) {
  // The name is written without escaping, so it must not contain quotes, backslashes or control
  // characters.
  out_.push_back('"');
  out_.append(name);
  out_.append("\":");
}

void JsonOut::Int(int64_t i) {
  // The longest int64_t, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
  // room.
  char buffer[24];
  auto r = std::to_chars(buffer, buffer + sizeof buffer, i);
  out_.append(buffer, r.ptr);
}

void JsonOut::Float(float f) {
  // A reader meets null in place of the number, and Float or Double would fail on it unless
  // TakeNull is tried first.
  if (!std::isfinite(f)) return Null();  // JSON has no text for these
  char buffer[32];
  auto r = engine::FloatToChars(buffer, buffer + sizeof buffer, f);
  out_.append(buffer, r.ptr);
}

void JsonOut::Double(double d) {
  if (!std::isfinite(d)) return Null();
  char buffer[32];
  auto r = engine::FloatToChars(buffer, buffer + sizeof buffer, d);
  out_.append(buffer, r.ptr);
}

void JsonOut::String(std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  out_.push_back('"');
  size_t i = 0;
  while (i < s.size()) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x80) {
      size_t n = Utf8Length(s, i);
      if (n == 0) {
        // Each bad byte becomes U+FFFD and only that byte is skipped, so a good sequence right
        // after it is still found. Such text does not read back as it was.
        out_.append("\xEF\xBF\xBD");
        ++i;
      } else {
        out_.append(s.substr(i, n));
        i += n;
      }
      continue;
    }
    switch (c) {
      case '"':
        out_.append("\\\"");
        break;
      case '\\':
        out_.append("\\\\");
        break;
      case '\n':
        out_.append("\\n");
        break;
      case '\r':
        out_.append("\\r");
        break;
      case '\t':
        out_.append("\\t");
        break;
      default:
        if (c < 0x20) {
          out_.append("\\u00");
          out_.push_back(kHex[c >> 4]);
          out_.push_back(kHex[c & 15]);
        } else {
          out_.push_back(static_cast<char>(c));
        }
    }
    ++i;
  }
  out_.push_back('"');
}

// ---- JsonIn ----

void JsonIn::Fail(const char* what) const {
  // Never returns, which is why callers such as Bool can end on it without a value.
  throw SaveUnreadableError("saved record: " + std::string(what) + " at byte " +
                            std::to_string(pos_));
}

void JsonIn::Space() {
  while (pos_ < text_.size()) {
    char c = text_[pos_];
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') break;
    ++pos_;
  }
}

char JsonIn::Next() {
  if (pos_ >= text_.size()) Fail("unexpected end");
  return text_[pos_++];
}

// Skips white space but consumes nothing of the value. The kind is judged from one character, and
// whatever matches no case counts as Number, so stray characters are refused later by NumberToken.
JsonIn::Kind JsonIn::Peek() {
  Space();
  if (pos_ >= text_.size()) return Kind::End;
  switch (text_[pos_]) {
    case '{':
      return Kind::Object;
    case '[':
      return Kind::Array;
    case '"':
      return Kind::String;
    case 't':
    case 'f':
      return Kind::Bool;
    case 'n':
      return Kind::Null;
    default:
      return Kind::Number;
  }
}

bool JsonIn::TakeNull() {
  if (Peek() != Kind::Null) return false;
  if (text_.substr(pos_, 4) != "null") Fail("not JSON");
  pos_ += 4;
  return true;
}

void JsonIn::BeginObject() {
  if (Peek() != Kind::Object) Fail("expected an object");
  // 64 nested containers are accepted and the 65th fails, which also bounds the recursion in Skip.
  if (++depth_ > kMaxDepth) Fail("nested too deeply");
  ++pos_;
  first_ = true;
}

bool JsonIn::NextKey(std::string& key) {
  Space();
  if (pos_ < text_.size() && text_[pos_] == '}') {
    ++pos_;
    Leave();
    return false;
  }
  // The comma is consumed only when this is not the first member. After it a name must follow, so
  // {"a":1,} fails at the closing brace.
  if (!first_ && Next() != ',') Fail("expected , or }");
  first_ = false;
  if (Peek() != Kind::String) Fail("expected a member name");
  key = String();
  Space();
  if (Next() != ':') Fail("expected :");
  return true;
}

void JsonIn::BeginArray() {
  if (Peek() != Kind::Array) Fail("expected an array");
  if (++depth_ > kMaxDepth) Fail("nested too deeply");
  ++pos_;
  first_ = true;
}

bool JsonIn::NextElement() {
  Space();
  if (pos_ < text_.size() && text_[pos_] == ']') {
    ++pos_;
    Leave();
    return false;
  }
  // Returning true promises only that an element should follow. In [1,] the comma is taken here
  // and the next value read fails on the bracket.
  if (!first_ && Next() != ',') Fail("expected , or ]");
  first_ = false;
  return true;
}

// After a container closes, the one around it has had at least this element.
void JsonIn::Leave() {
  --depth_;
  first_ = false;
}

bool JsonIn::Bool() {
  if (Peek() != Kind::Bool) Fail("expected true or false");
  if (text_.substr(pos_, 4) == "true") {
    pos_ += 4;
    return true;
  }
  if (text_.substr(pos_, 5) == "false") {
    pos_ += 5;
    return false;
  }
  Fail("not JSON");
}

std::string_view JsonIn::NumberToken() {
  Space();
  size_t start = pos_;
  auto digit = [&] { return pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9'; };
  auto digits = [&] {
    if (!digit()) Fail("not JSON");
    while (digit()) ++pos_;
  };
  if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
  // A leading zero stands alone: for 01 the token is 0, and the 1 left over fails at the next
  // comma, bracket or Finish check.
  if (pos_ < text_.size() && text_[pos_] == '0') {
    ++pos_;
  } else {
    digits();
  }
  if (pos_ < text_.size() && text_[pos_] == '.') {
    ++pos_;
    digits();
  }
  if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
    ++pos_;
    if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
    digits();
  }
  return text_.substr(start, pos_ - start);
}

int64_t JsonIn::Int(int64_t min, int64_t max) {
  if (Peek() != Kind::Number) Fail("expected an integer");
  std::string_view t = NumberToken();
  // Fractions and exponents are refused even when the value is whole, so 1.0 and 1e3 both fail.
  if (t.find_first_of(".eE") != std::string_view::npos) Fail("expected an integer");
  int64_t value = 0;
  auto r = std::from_chars(t.data(), t.data() + t.size(), value);
  // A number too large for int64_t and one outside the caller's limits fail the same way; both
  // limits are themselves allowed.
  if (r.ec != std::errc() || value < min || value > max) Fail("integer out of range");
  return value;
}

float JsonIn::Float() {
  if (Peek() != Kind::Number) Fail("expected a number");
  std::string_view t = NumberToken();
  float value = 0;
  // Read as a float directly: going through a double could round twice.
  auto r = engine::FloatFromChars(t.data(), t.data() + t.size(), value);
  if (r.ec != std::errc()) Fail("number out of range");
  return value;
}

double JsonIn::Double() {
  if (Peek() != Kind::Number) Fail("expected a number");
  std::string_view t = NumberToken();
  double value = 0;
  auto r = engine::FloatFromChars(t.data(), t.data() + t.size(), value);
  if (r.ec != std::errc()) Fail("number out of range");
  return value;
}

std::string JsonIn::String() {
  if (Peek() != Kind::String) Fail("expected a string");
  ++pos_;
  std::string out;
  auto hex4 = [&] {
    uint32_t v = 0;
    for (int k = 0; k < 4; ++k) {
      char c = Next();
      v <<= 4;
      if (c >= '0' && c <= '9')
        v |= static_cast<uint32_t>(c - '0');
      else if (c >= 'a' && c <= 'f')
        v |= static_cast<uint32_t>(c - 'a' + 10);
      else if (c >= 'A' && c <= 'F')
        v |= static_cast<uint32_t>(c - 'A' + 10);
      else
        Fail("bad \\u escape");
    }
    return v;
  };
  for (;;) {
    size_t run = pos_;
    // Plain characters are copied in one run up to a quote, backslash or control character.
    // Without the unsigned cast, UTF-8 bytes could compare as negative and end the run.
    while (run < text_.size() && text_[run] != '"' && text_[run] != '\\' &&
           static_cast<unsigned char>(text_[run]) >= 0x20) {
      ++run;
    }
    out.append(text_.substr(pos_, run - pos_));
    pos_ = run;
    // At the end of the text Next throws, so an unclosed string is an error.
    char c = Next();
    if (c == '"') return out;
    if (c != '\\') Fail("control character in a string");
    switch (Next()) {
      case '"':
        out.push_back('"');
        break;
      case '\\':
        out.push_back('\\');
        break;
      case '/':
        out.push_back('/');
        break;
      case 'b':
        out.push_back('\b');
        break;
      case 'f':
        out.push_back('\f');
        break;
      case 'n':
        out.push_back('\n');
        break;
      case 'r':
        out.push_back('\r');
        break;
      case 't':
        out.push_back('\t');
        break;
      case 'u': {
        uint32_t cp = hex4();
        if (cp >= 0xD800 && cp < 0xDC00 && text_.substr(pos_, 2) == "\\u") {
          size_t back = pos_;
          pos_ += 2;
          uint32_t low = hex4();
          if (low >= 0xDC00 && low < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          } else {
            pos_ = back;  // not a pair: the first half stands alone
          }
        }
        // A half without its partner has no UTF-8 form, so it is replaced.
        if (cp >= 0xD800 && cp < 0xE000) cp = 0xFFFD;
        AppendUtf8(out, cp);
        break;
      }
      default:
        Fail("bad escape");
    }
  }
}

// Passes over one whole value of whatever kind, using the normal readers, so skipped text must
// still be well formed.
void JsonIn::Skip() {
  std::string key;
  switch (Peek()) {
    case Kind::Object:
      BeginObject();
      while (NextKey(key)) Skip();
      break;
    case Kind::Array:
      BeginArray();
      while (NextElement()) Skip();
      break;
    case Kind::String:
      String();
      break;
    case Kind::Bool:
      Bool();
      break;
    case Kind::Null:
      TakeNull();
      break;
    case Kind::Number:
      NumberToken();
      break;
    case Kind::End:
      Fail("unexpected end");
  }
}

void JsonIn::Finish() {
  // White space after the record is accepted, since Peek skips it before looking for the end.
  if (Peek() != Kind::End) Fail("text after the record");
}
