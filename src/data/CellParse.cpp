/*
 * Turns cell text into typed values and reports failures as short messages. Plain cells go through
 * the Parse overloads; JSON cells are parsed by JsonDocument, and JsonValue then walks the tree
 * through untyped pointers into it. Such a value must therefore not be used after its document is
 * gone or has parsed another text. The value readers return false with the error filled in and
 * leave the output as it was.
 */
#include "data/CellParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "data/TextJoin.h"
#include "engine/FloatChars.h"
#include "engine/JsonDepth.h"

namespace tables::cells {
namespace {

using Json = nlohmann::json;

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string Shorten(std::string text) {
  constexpr std::size_t kMax = 40;
  // 41 bytes or more become the first 40 plus three dots, so a huge cell cannot swamp the message.
  if (text.size() > kMax) text = text.substr(0, kMax) + "...";
  return text;
}

std::string Quoted(std::string_view text) {
  return Concat({"\"", Shorten(std::string(text)), "\""});
}

std::string RangeError(const char* bits, const std::string& shown) {
  return Concat({"int out of ", bits, "-bit range: ", shown});
}

// Parses a whole integer cell; `bits` only shapes the message.
bool ParseInteger(std::string_view text, int64_t min, int64_t max, const char* bits, int64_t& out,
                  std::string& error) {
  std::string_view t = Trim(text);
  if (t.empty()) {
    out = 0;
    return true;
  }
  int64_t value = 0;
  auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  bool whole = end == t.data() + t.size();
  // On overflow from_chars still moves past all the digits. "99999999999999999999" is thus a range
  // error, while the same digits followed by "x" fall through to "expected an int".
  if (ec == std::errc::result_out_of_range && whole) {
    error = RangeError(bits, Quoted(t));
    return false;
  }
  if (ec != std::errc() || !whole) {
    error = Concat({"expected an int, got ", Quoted(t)});
    return false;
  }
  // Catches numbers that fit 64 bits but not the column, such as 3000000000 in a 32-bit one.
  if (value < min || value > max) {
    error = RangeError(bits, Quoted(t));
    return false;
  }
  out = value;
  return true;
}

// The byte where `text` stops being UTF-8 (a stray byte, a cut sequence, an overlong form, a
// surrogate or a code point past U+10FFFF), or npos when it is all UTF-8.
std::size_t InvalidUtf8At(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    uint32_t point = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      length = 2;
      point = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3;
      point = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      length = 4;
      point = c & 0x07;
    } else {
      return i;
    }
    // A sequence cut off by the end of the text is refused here, before the loop could read past
    // it.
    if (i + length > text.size()) return i;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return i;
      // Each following byte adds six bits: for 0xC3 0xA9 the lead byte leaves 3, and (3 << 6) |
      // 0x29 gives 0xE9.
      point = (point << 6) | (next & 0x3F);
    }
    // Indexed by sequence length: the smallest code point that needs that many bytes. 0xC0 0x80
    // decodes to 0, which is below 0x80, so it is refused as overlong.
    constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
      return i;
    }
    i += length;
  }
  return std::string_view::npos;
}

// The one place where the untyped pointer becomes a JSON node again; it dereferences, so the
// pointer must not be null.
const Json& Node(const void* node) {
  return *static_cast<const Json*>(node);
}

std::string DescribeJson(const Json& j) {
  return Shorten(j.dump());
}

bool JsonInteger(const Json& j, int64_t min, int64_t max, const char* bits, int64_t& out,
                 std::string& error) {
  // This test has to come first, because is_number_integer is also true for unsigned numbers. Read
  // as int64_t, 9223372036854775808 would turn negative and could pass as a valid value.
  if (j.is_number_unsigned()) {
    uint64_t u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(max)) {
      error = RangeError(bits, DescribeJson(j));
      return false;
    }
    out = static_cast<int64_t>(u);
    return true;
  }
  if (j.is_number_integer()) {
    int64_t v = j.get<int64_t>();
    if (v < min || v > max) {
      error = RangeError(bits, DescribeJson(j));
      return false;
    }
    out = v;
    return true;
  }
  error = Concat({"expected an int, got ", DescribeJson(j)});
  return false;
}

}  // namespace

bool IsBlank(std::string_view text) {
  return Trim(text).empty();
}

bool Parse(std::string_view text, int32_t& out, std::string& error) {
  int64_t value = 0;
  if (!ParseInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                    "32", value, error)) {
    return false;
  }
  out = static_cast<int32_t>(value);
  return true;
}

bool Parse(std::string_view text, int64_t& out, std::string& error) {
  return ParseInteger(text, std::numeric_limits<int64_t>::min(),
                      std::numeric_limits<int64_t>::max(), "64", out, error);
}

bool Parse(std::string_view text, float& out, std::string& error) {
  std::string_view t = Trim(text);
  if (t.empty()) {
    out = 0.0f;
    return true;
  }
  float value = 0.0f;
  auto [end, ec] = engine::FloatFromChars(t.data(), t.data() + t.size(), value);
  // A number followed by other text fails on the end check; infinities and NaN are refused even if
  // they parse in full.
  if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value)) {
    error = Concat({"expected a float, got ", Quoted(t)});
    return false;
  }
  out = value;
  return true;
}

bool Parse(std::string_view text, std::string& out, std::string& error) {
  // Text is drawn and compared as UTF-8; other bytes would show as garbage or not at all.
  if (const std::size_t bad = InvalidUtf8At(text); bad != std::string_view::npos) {
    // The offset counts from zero, the message from one.
    error = Concat({"not UTF-8 text (byte ", std::to_string(bad + 1), ")"});
    return false;
  }
  out.assign(text);
  return true;
}

struct JsonDocument::Impl {
  Json root;
};

JsonDocument::JsonDocument() : impl_(std::make_unique<Impl>()) {}
// Defined where Impl is complete, since unique_ptr needs the full type to delete it.
JsonDocument::~JsonDocument() = default;

bool JsonDocument::Parse(std::string_view text, std::string& error) {
  // Depth is checked on the raw text, so a cell nested too deeply never becomes a tree for
  // recursive code to walk.
  if (auto deep = engine::JsonTooDeepAt(text)) {
    error = engine::JsonDepthError(text, *deep);
    return false;
  }
  try {
    // The root is replaced only once the parse has succeeded; if it throws, the earlier tree
    // stays.
    impl_->root = Json::parse(text.begin(), text.end());
    return true;
  } catch (const Json::exception& e) {
    // Not only syntax: a number too large for any type ends the parse too. Drop the library's
    // "[json.exception.parse_error.101] " tag; keep where and why.
    error = engine::JsonLibraryMessage(e.what());
    return false;
  }
}

JsonValue JsonDocument::Root() const {
  return JsonValue(&impl_->root);
}

bool JsonValue::IsArray() const {
  return node_ && Node(node_).is_array();
}
bool JsonValue::IsObject() const {
  return node_ && Node(node_).is_object();
}
std::size_t JsonValue::Size() const {
  return node_ ? Node(node_).size() : 0;
}
JsonValue JsonValue::At(std::size_t index) const {
  // Nothing is checked here: the node must be an array and the index below Size(). FromJson meets
  // this by testing IsArray() and looping up to the size.
  return JsonValue(&Node(node_)[index]);
}

JsonValue JsonValue::Member(const char* name) const {
  if (!IsObject()) return JsonValue(nullptr);
  const Json& j = Node(node_);
  auto it = j.find(name);
  // A null pointer means the member is absent. A member holding JSON null still has a node, so it
  // exists and fails later, when it is read as a type.
  return JsonValue(it == j.end() ? nullptr : &*it);
}

// The Read overloads need an existing node; RecordFieldReader tests Exists() before it gets here.
bool JsonValue::Read(int32_t& out, std::string& error) const {
  int64_t value = 0;
  if (!JsonInteger(Node(node_), std::numeric_limits<int32_t>::min(),
                   std::numeric_limits<int32_t>::max(), "32", value, error)) {
    return false;
  }
  out = static_cast<int32_t>(value);
  return true;
}

bool JsonValue::Read(int64_t& out, std::string& error) const {
  return JsonInteger(Node(node_), std::numeric_limits<int64_t>::min(),
                     std::numeric_limits<int64_t>::max(), "64", out, error);
}

bool JsonValue::Read(float& out, std::string& error) const {
  const Json& j = Node(node_);
  if (!j.is_number()) {
    error = Concat({"expected a float, got ", DescribeJson(j)});
    return false;
  }
  float value = j.get<float>();
  // JSON numbers are held as doubles, so 1e300 is valid there but becomes infinite as a float and
  // is refused here. Whole numbers are accepted as floats too.
  if (!std::isfinite(value)) {
    error = Concat({"float out of range: ", DescribeJson(j)});
    return false;
  }
  out = value;
  return true;
}

bool JsonValue::Read(std::string& out, std::string& error) const {
  const Json& j = Node(node_);
  if (!j.is_string()) {
    error = Concat({"expected a string, got ", DescribeJson(j)});
    return false;
  }
  out = j.get<std::string>();
  return true;
}

std::string JsonValue::Describe() const {
  return node_ ? DescribeJson(Node(node_)) : "nothing";
}

}  // namespace tables::cells
