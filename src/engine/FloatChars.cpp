/*
 * Turns floats and doubles into text and back, through the standard library where the macro below
 * is set and through hand-written code elsewhere. Reading first finds where the number ends by its
 * own grammar and then gives just that slice to strtof or strtod, so the blanks, '+' and hex forms
 * those functions accept do not get in. Writing searches for the shortest digits that read back,
 * lays them out in both notations and keeps the shorter. No state is kept between calls, and
 * failures travel in the returned result struct.
 */
#include "engine/FloatChars.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// libc++ before 14 declares the floating-point overloads deleted; libstdc++ has them.
#if defined(__cpp_lib_to_chars) || (defined(__GLIBCXX__) && !defined(__EMSCRIPTEN__))
#define VELMORRA_LIBRARY_FLOAT_CHARS 1
#endif

namespace engine {
namespace portable {
namespace {

// Only the input is folded, so `word` must be given in lower case. Input that runs out before the
// word does is no match.
bool StartsWithNoCase(const char* p, const char* last, const char* word) {
  for (; *word; ++p, ++word) {
    if (p == last || std::tolower(static_cast<unsigned char>(*p)) != *word) return false;
  }
  return true;
}

// Only ever raises `nonzero`, so the whole and fractional parts can share one flag: "0.05" sets
// it, "0.00" leaves it clear.
const char* SkipDigits(const char* p, const char* last, bool& nonzero) {
  for (; p != last && *p >= '0' && *p <= '9'; ++p) nonzero = nonzero || *p != '0';
  return p;
}

// Where a number in general format ends, or `first` when there is none. `special` tells
// whether it is inf or nan, `nonzero` whether any digit of the mantissa is not 0.
const char* ScanNumber(const char* first, const char* last, bool& special, bool& nonzero) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  special = true;
  // The longer word has to be tried first; otherwise "infinity" would match "inf" and end after
  // three letters.
  if (StartsWithNoCase(p, last, "infinity")) return p + 8;
  if (StartsWithNoCase(p, last, "inf")) return p + 3;
  if (StartsWithNoCase(p, last, "nan")) {
    p += 3;
    // "nan(ab1)" is taken whole, but without the closing bracket the number ends right after "nan"
    // and the rest is left to the caller.
    const char* q = p;
    if (q != last && *q == '(') {
      for (++q; q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_'); ++q) {
      }
      if (q != last && *q == ')') return q + 1;
    }
    return p;
  }
  special = false;
  const char* digits = p;
  p = SkipDigits(p, last, nonzero);
  bool any = p != digits;
  if (p != last && *p == '.') {
    const char* fraction = ++p;
    p = SkipDigits(p, last, nonzero);
    any = any || p != fraction;
  }
  // "", "-" and "." have no digit and so are no number, while "5." and ".5" both pass.
  if (!any) return first;
  if (p != last && (*p == 'e' || *p == 'E')) {
    // The exponent is taken only if it has a digit: "12e+" ends after the 2, with "e+" left
    // unread.
    const char* q = p + 1;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    bool ignored = false;
    const char* exponent = q;
    q = SkipDigits(q, last, ignored);
    if (q != exponent) p = q;
  }
  return p;
}

template <typename T>
T ReadText(const std::string& text) {
  // A float is parsed by strtof directly, because going through double would round twice and could
  // land on a neighbouring float.
  if constexpr (sizeof(T) == sizeof(float)) {
    return std::strtof(text.c_str(), nullptr);
  } else {
    return std::strtod(text.c_str(), nullptr);
  }
}

template <typename T>
std::from_chars_result From(const char* first, const char* last, T& value) {
  bool special = false;
  bool nonzero = false;
  const char* end = ScanNumber(first, last, special, nonzero);
  if (end == first) return {first, std::errc::invalid_argument};
  // The copy supplies the terminating null the C functions need and stops them from reading past
  // `end`.
  const T read = ReadText<T>(std::string(first, end));
  // An infinity that was not spelled out is an overflow ("1e999"), and a zero from nonzero digits
  // is an underflow ("1e-999"). "0e5" stays a valid zero. `value` is assigned only after this
  // check, so a failed read leaves it alone.
  if (!special && (std::isinf(read) || (read == 0 && nonzero))) {
    return {end, std::errc::result_out_of_range};
  }
  value = read;
  return {end, std::errc()};
}

// The shortest decimal digits (no trailing zeros) and the exponent of the first digit that
// read back as `value`, which is finite and not zero.
template <typename T>
void ShortestDigits(T value, std::string& digits, int& exponent) {
  // 9 significant digits are enough to tell any two floats apart, and 17 any two doubles. Both fit
  // easily in an unsigned long long.
  constexpr int kMaxDigits = sizeof(T) == sizeof(float) ? 9 : 17;
  char text[40];
  for (int precision = 1; precision <= kMaxDigits; ++precision) {
    // One digit stands before the point, hence precision - 1 after it. Starting from one digit
    // makes the first length that reads back the shortest.
    std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
    const char* e = std::strchr(text, 'e');
    std::string mantissa;
    for (const char* p = text; p != e; ++p) {
      if (*p >= '0' && *p <= '9') mantissa.push_back(*p);
    }
    const int exp = std::atoi(e + 1);
    // The nearest digits of this length; where the value sits on a power of two the
    // interval that reads back is lopsided, so the neighbours get a try too.
    const unsigned long long nearest = std::stoull(mantissa);
    // Step 0 comes first, so the nearest digits win whenever they read back.
    for (long long step : {0LL, -1LL, 1LL}) {
      const unsigned long long candidate = nearest + step;
      std::string d = std::to_string(candidate);
      int dexp = exp;
      if (d.size() > mantissa.size()) ++dexp;  // 99 + 1 = 100
      // Stepping down from 10 to 9 loses a digit and from 1 to 0 leaves nothing; the exponent
      // would no longer fit either, so both are skipped.
      if (d.size() < mantissa.size() || candidate == 0) continue;
      const std::string back = d.substr(0, 1) + "." + d.substr(1) + "e" + std::to_string(dexp);
      // The comparison is made in T, so 0.1f is done at one digit although its exact value as a
      // double is longer.
      if (ReadText<T>(back) != value) continue;
      while (d.size() > 1 && d.back() == '0') d.pop_back();
      // A carry can leave zeros at the end: 100 with exponent 1 is stored as "1" with exponent 1,
      // still 10.
      digits = d;
      exponent = dexp;
      return;
    }
  }
  // Unreachable: kMaxDigits digits always read back.
  std::snprintf(text, sizeof text, "%.*e", kMaxDigits - 1, static_cast<double>(value));
  digits = text;
  exponent = 0;
}

// The exponent has a sign and at least two digits, as printf writes it: "15" with exponent 7 gives
// "1.5e+07".
std::string Scientific(const std::string& digits, int exponent) {
  std::string s = digits.substr(0, 1);
  if (digits.size() > 1) s += "." + digits.substr(1);
  s += exponent < 0 ? "e-" : "e+";
  const int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) s.push_back('0');
  return s + std::to_string(magnitude);
}

// A whole number beyond its shortest digits is written exactly ("36028797018963968", not
// "...970"): same length, and what printf's fixed notation gives.
std::string Fixed(const std::string& digits, int exponent, double exact) {
  const int n = static_cast<int>(digits.size());
  // `exponent` is the place of the first digit, so "5" with -2 needs one zero after the point:
  // "0.05".
  if (exponent < 0) return "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  // No digit falls after the point here. The buffer holds the largest double, which has 309
  // digits.
  if (n <= exponent + 1) {
    char text[320];
    std::snprintf(text, sizeof text, "%.0f", exact);
    return text;
  }
  // The first exponent + 1 digits are the whole part: "125" with exponent 1 gives "12.5".
  return digits.substr(0, static_cast<size_t>(exponent + 1)) + "." +
         digits.substr(static_cast<size_t>(exponent + 1));
}

template <typename T>
std::string Text(T value) {
  // signbit also sees the sign of -0 and of a nan, which a comparison with 0 would miss. The
  // digits are then worked out from the absolute value.
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) return sign + "nan";
  if (std::isinf(value)) return sign + "inf";
  if (value == 0) return sign + "0";
  std::string digits;
  int exponent = 0;
  ShortestDigits(std::fabs(value), digits, exponent);
  const std::string fixed = Fixed(digits, exponent, std::fabs(static_cast<double>(value)));
  const std::string scientific = Scientific(digits, exponent);
  // 100000 becomes "1e+05", five characters against six; 10000 is a tie at five and stays fixed.
  return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

template <typename T>
std::to_chars_result To(char* first, char* last, T value) {
  const std::string text = Text(value);
  // The length is checked before anything is copied, so a short buffer is left untouched. On
  // success no terminating null is added; the returned pointer marks the end.
  if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

}  // namespace

std::from_chars_result FromChars(const char* first, const char* last, double& value) {
  return From(first, last, value);
}
std::from_chars_result FromChars(const char* first, const char* last, float& value) {
  return From(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, double value) {
  return To(first, last, value);
}
std::to_chars_result ToChars(char* first, char* last, float value) {
  return To(first, last, value);
}

}  // namespace portable

namespace {

// The library's own where it has them, else the portable ones.
template <typename T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
#ifdef VELMORRA_LIBRARY_FLOAT_CHARS
  return std::from_chars(first, last, value);
#else
  return portable::FromChars(first, last, value);
#endif
}

template <typename T>
std::to_chars_result Write(char* first, char* last, T value) {
#ifdef VELMORRA_LIBRARY_FLOAT_CHARS
  return std::to_chars(first, last, value);
#else
  return portable::ToChars(first, last, value);
#endif
}

}  // namespace

std::from_chars_result FloatFromChars(const char* first, const char* last, double& value) {
  return Read(first, last, value);
}
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
  return Read(first, last, value);
}
std::to_chars_result FloatToChars(char* first, char* last, double value) {
  return Write(first, last, value);
}
std::to_chars_result FloatToChars(char* first, char* last, float value) {
  return Write(first, last, value);
}

}  // namespace engine
