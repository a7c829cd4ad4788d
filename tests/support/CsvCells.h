#pragma once

#include <cstdint>
#include <sstream>
#include <string>

// Cells for the CSV tables tests write: list and record columns hold JSON, quoted.
namespace testsupport {

/// A JSON cell inside CSV: quoted, inner quotes doubled.
inline std::string Json(const std::string& json) {
  std::string out = "\"";
  for (char c : json) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

/// A {"min":..,"max":..} record cell.
inline std::string Range(int64_t min, int64_t max) {
  return Json("{\"min\":" + std::to_string(min) + ",\"max\":" + std::to_string(max) + "}");
}

/// A float as the tables write it.
inline std::string Num(float f) {
  std::ostringstream s;
  s << f;
  return s.str();
}

}  // namespace testsupport
