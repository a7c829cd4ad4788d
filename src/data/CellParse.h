#pragma once

// Reading one CSV cell into a column's field. Numbers and strings are read from the text;
// list and record columns hold JSON, walked through a small opaque view so that the JSON
// library stays inside CellParse.cpp.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/TextJoin.h"

namespace tables::cells {

/// Text cells. An empty (or blank) numeric cell reads as 0; strings are taken as they stand.
bool Parse(std::string_view text, int32_t& out, std::string& error);
bool Parse(std::string_view text, int64_t& out, std::string& error);
bool Parse(std::string_view text, float& out, std::string& error);
bool Parse(std::string_view text, std::string& out, std::string& error);

/// True when the cell holds nothing but spaces.
bool IsBlank(std::string_view text);

/// One value inside a parsed JSON cell; valid while its document lives.
class JsonValue {
 public:
  bool IsArray() const;
  bool IsObject() const;
  std::size_t Size() const;
  JsonValue At(std::size_t index) const;
  /// The member `name`, or a value for which Exists() is false.
  JsonValue Member(const char* name) const;
  bool Exists() const { return node_ != nullptr; }

  bool Read(int32_t& out, std::string& error) const;
  bool Read(int64_t& out, std::string& error) const;
  bool Read(float& out, std::string& error) const;
  bool Read(std::string& out, std::string& error) const;

  /// The value as compact JSON, shortened, for error messages.
  std::string Describe() const;

 private:
  friend class JsonDocument;
  explicit JsonValue(const void* node) : node_(node) {}
  const void* node_ = nullptr;
};

/// A parsed JSON cell.
class JsonDocument {
 public:
  JsonDocument();
  ~JsonDocument();
  JsonDocument(const JsonDocument&) = delete;
  JsonDocument& operator=(const JsonDocument&) = delete;

  bool Parse(std::string_view text, std::string& error);
  JsonValue Root() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

template <class T>
constexpr bool kIsScalar = std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
                           std::is_same_v<T, float> || std::is_same_v<T, std::string>;

/// Where inside a JSON cell reading failed (`[1].q`) and what was wrong there.
struct JsonError {
  std::string at;
  std::string what;
  std::string Text() const { return at.empty() ? what : Concat({at, ": ", what}); }
};

template <class T>
bool FromJson(const JsonValue& value, T& out, JsonError& error);

template <class Record>
class RecordFieldReader {
 public:
  RecordFieldReader(const JsonValue& object, JsonError& error) : object_(object), error_(error) {}

  template <class F>
  void operator()(const char* name, F& field) {
    if (!ok_) return;
    JsonValue member = object_.Member(name);
    if (!member.Exists()) {
      error_.what = Concat({"missing field \"", name, "\""});
      ok_ = false;
      return;
    }
    JsonError inner;
    if (!FromJson(member, field, inner)) {
      error_.at += Concat({".", name, inner.at});
      error_.what = inner.what;
      ok_ = false;
    }
  }
  bool Ok() const { return ok_; }

 private:
  const JsonValue& object_;
  JsonError& error_;
  bool ok_ = true;
};

template <class T>
bool FromJson(const JsonValue& value, T& out, JsonError& error) {
  if constexpr (kIsScalar<T>) {
    return value.Read(out, error.what);
  } else if constexpr (IsVector<T>::value) {
    if (!value.IsArray()) {
      error.what = Concat({"expected a list, got ", value.Describe()});
      return false;
    }
    out.clear();
    out.resize(value.Size());
    for (std::size_t i = 0; i < out.size(); ++i) {
      JsonError inner;
      if (!FromJson(value.At(i), out[i], inner)) {
        error.at += Concat({"[", std::to_string(i), "]", inner.at});
        error.what = inner.what;
        return false;
      }
    }
    return true;
  } else {
    if (!value.IsObject()) {
      error.what = Concat({"expected a record, got ", value.Describe()});
      return false;
    }
    out = T{};
    RecordFieldReader<T> reader(value, error);
    out.Fields(reader);
    return reader.Ok();
  }
}

/// Reads a cell into any column type: text for numbers and strings, JSON for lists and
/// records. An empty cell gives the column's default (0, "", an empty list, a default
/// record).
template <class T>
bool ReadCell(std::string_view text, T& out, std::string& error) {
  if constexpr (kIsScalar<T>) {
    return Parse(text, out, error);
  } else {
    if (IsBlank(text)) {
      out = T{};
      return true;
    }
    JsonDocument document;
    std::string parseError;
    if (!document.Parse(text, parseError)) {
      error = Concat({"bad JSON: ", parseError});
      return false;
    }
    JsonError jsonError;
    if (!FromJson(document.Root(), out, jsonError)) {
      error = jsonError.Text();
      return false;
    }
    return true;
  }
}

}  // namespace tables::cells
