#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// A streaming JSON writer and reader for the saved records. Saves run after every inventory
/// change, so the records are written and read straight from and into their members, without
/// building a document in between.

/// Appends JSON text. The caller places the commas (Comma()) and the structure.
class JsonOut {
 public:
  explicit JsonOut(std::string& out) : out_(out) {}
  void Raw(char c) { out_.push_back(c); }
  void Comma() { out_.push_back(','); }
  void Key(std::string_view name);  ///< "name": (names are plain ASCII)
  void Null() { out_.append("null"); }
  void Bool(bool b) { out_.append(b ? "true" : "false"); }
  void Int(int64_t i);
  void Float(float f);    ///< shortest text that reads back as the same float
  void Double(double d);  ///< the same for doubles
  /// A JSON string; bytes that are not UTF-8 become U+FFFD, so a bad name cannot stop a save.
  void String(std::string_view s);

 private:
  std::string& out_;
};

/// Reads JSON text; throws SaveUnreadableError at the first thing that is not JSON or not the kind
/// asked for.
class JsonIn {
 public:
  enum class Kind { Object, Array, String, Number, Bool, Null, End };

  explicit JsonIn(std::string_view text) : text_(text) {}

  Kind Peek();
  bool TakeNull();  ///< true (and consumed) when the next value is null

  /// Object members: BeginObject(), then NextKey(key) until it returns false.
  void BeginObject();
  bool NextKey(std::string& key);
  /// Array elements: BeginArray(), then NextElement() until it returns false.
  void BeginArray();
  bool NextElement();

  bool Bool();
  int64_t Int(int64_t min, int64_t max);  ///< an integer within [min, max]
  float Float();
  double Double();
  std::string String();
  void Skip();  ///< any value, unread

  /// After the top value: only white space may follow.
  void Finish();

 private:
  [[noreturn]] void Fail(const char* what) const;
  void Space();
  char Next();
  std::string_view NumberToken();
  void Leave();

  std::string_view text_;
  size_t pos_ = 0;
  int depth_ = 0;
  bool first_ = true;  // no comma before the first member or element
};
