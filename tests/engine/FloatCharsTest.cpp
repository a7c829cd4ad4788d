#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "engine/FloatChars.h"

// The portable reader and writer give the standard library's answers. The table holds the
// answers themselves, so it also checks the build that has only the portable version; where
// the library has its own, both are compared on many random values besides.

namespace engine {
namespace {

struct ReadCase {
  const char* text;
  std::errc ec;
  int used;       // characters read
  double value;   // expected double, when ec is 0 (nan: compared with isnan)
  float fvalue;   // expected float
  bool floatRange;  // float over- or underflows where double does not
};

constexpr double kUnset = -7.0;
const ReadCase kReads[] = {
    {"0", std::errc(), 1, 0.0, 0.0f, false},
    {"-0", std::errc(), 2, -0.0, -0.0f, false},
    {"12.5", std::errc(), 4, 12.5, 12.5f, false},
    {".5", std::errc(), 2, 0.5, 0.5f, false},
    {"1.", std::errc(), 2, 1.0, 1.0f, false},
    {"0.1", std::errc(), 3, 0.1, 0.1f, false},
    {"2.5E3", std::errc(), 5, 2500.0, 2500.0f, false},
    {"1e-5", std::errc(), 4, 1e-5, 1e-5f, false},
    {"1e", std::errc(), 1, 1.0, 1.0f, false},          // no exponent digits: stops before e
    {"1e+", std::errc(), 1, 1.0, 1.0f, false},
    {"1e5x", std::errc(), 3, 1e5, 1e5f, false},
    {"0x1A", std::errc(), 1, 0.0, 0.0f, false},         // no hex in general format
    {"0.30000000000000004", std::errc(), 19, 0.30000000000000004, 0.3f, false},
    {"16777217", std::errc(), 8, 16777217.0, 16777216.0f, false},  // float rounds to even
    {"inf", std::errc(), 3, INFINITY, INFINITY, false},
    {"-INFINITY", std::errc(), 9, -INFINITY, -INFINITY, false},
    {"infx", std::errc(), 3, INFINITY, INFINITY, false},
    {"nan", std::errc(), 3, NAN, NAN, false},
    {"nan(123)", std::errc(), 8, NAN, NAN, false},
    {"nan(", std::errc(), 3, NAN, NAN, false},
    {"+1", std::errc::invalid_argument, 0, kUnset, kUnset, false},
    {" 1", std::errc::invalid_argument, 0, kUnset, kUnset, false},
    {".", std::errc::invalid_argument, 0, kUnset, kUnset, false},
    {"-", std::errc::invalid_argument, 0, kUnset, kUnset, false},
    {"", std::errc::invalid_argument, 0, kUnset, kUnset, false},
    {"e5", std::errc::invalid_argument, 0, kUnset, kUnset, false},
    {"1e400", std::errc::result_out_of_range, 5, kUnset, kUnset, false},
    {"-1e400", std::errc::result_out_of_range, 6, kUnset, kUnset, false},
    {"1e-400", std::errc::result_out_of_range, 6, kUnset, kUnset, false},
    {"1e39", std::errc(), 4, 1e39, kUnset, true},
    {"1e-310", std::errc(), 6, 1e-310, kUnset, true},   // a subnormal double
    {"7e-46", std::errc(), 5, 7e-46, kUnset, true},     // below half the smallest float
    {"1e-45", std::errc(), 5, 1e-45, 1.4e-45f, false},  // the smallest float
    {"3.4028236e38", std::errc(), 12, 3.4028236e38, kUnset, true},  // just past FLT_MAX
};

template <typename T, typename Read>
void CheckRead(const ReadCase& c, T expected, bool outOfRange, Read read) {
  SCOPED_TRACE(c.text);
  T value = static_cast<T>(kUnset);
  const auto r = read(c.text, c.text + std::strlen(c.text), value);
  const std::errc ec = outOfRange ? std::errc::result_out_of_range : c.ec;
  EXPECT_EQ(r.ec, ec);
  EXPECT_EQ(r.ptr - c.text, c.used);
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(value));
  } else {
    EXPECT_EQ(value, expected);  // untouched on errors
    EXPECT_EQ(std::signbit(value), std::signbit(expected));
  }
}

template <typename Read>
void CheckReads(Read read) {
  for (const ReadCase& c : kReads) {
    CheckRead<double>(c, c.value, false, read);
    CheckRead<float>(c, c.fvalue, c.floatRange, read);
  }
}

TEST(FloatChars, ReadsTheTable) {
  CheckReads([](const char* f, const char* l, auto& v) { return portable::FromChars(f, l, v); });
  CheckReads([](const char* f, const char* l, auto& v) { return FloatFromChars(f, l, v); });
}

TEST(FloatChars, WritesTheShortestTextThatReadsBack) {
  struct WriteCase {
    double value;
    const char* text;
  };
  const WriteCase doubles[] = {
      {0.0, "0"},           {-0.0, "-0"},         {0.1, "0.1"},
      {100.0, "100"},       {123.456, "123.456"}, {123456789.0, "123456789"},
      {0.0001, "1e-04"},    {1e-5, "1e-05"},      {1e15, "1e+15"},
      {1e20, "1e+20"},      {1e22, "1e+22"},      {5e-324, "5e-324"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {0.30000000000000004, "0.30000000000000004"},
      {-2.5, "-2.5"},       {INFINITY, "inf"},    {-INFINITY, "-inf"},
      {9007199254740993.0, "9007199254740992"},  // 2^53 + 1 is not a double
  };
  for (const WriteCase& c : doubles) {
    SCOPED_TRACE(c.text);
    for (auto write : {portable::ToChars, static_cast<std::to_chars_result (*)(char*, char*, double)>(
                                              FloatToChars)}) {
      char buffer[40];
      const auto r = write(buffer, buffer + sizeof buffer, c.value);
      EXPECT_EQ(r.ec, std::errc());
      EXPECT_EQ(std::string(buffer, r.ptr), c.text);
    }
  }
  const std::pair<float, const char*> floats[] = {
      {0.3f, "0.3"}, {1e10f, "1e+10"}, {16777216.0f, "16777216"},
      {1e-45f, "1e-45"}, {3.4028235e38f, "3.4028235e+38"}, {0.1f, "0.1"}};
  for (const auto& [value, text] : floats) {
    char buffer[40];
    const auto r = portable::ToChars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(std::string(buffer, r.ptr), text);
    const auto l = FloatToChars(buffer, buffer + sizeof buffer, value);
    EXPECT_EQ(std::string(buffer, l.ptr), text);
  }
  char small[4];
  const auto r = portable::ToChars(small, small + sizeof small, 123.25);
  EXPECT_EQ(r.ec, std::errc::value_too_large);
  EXPECT_EQ(r.ptr, small + sizeof small);
}

#if defined(__cpp_lib_to_chars)
// Random bit patterns cover the corners no table does: subnormals, powers of two (where the
// interval that reads back is lopsided), long mantissas.
template <typename T, typename Bits>
void CompareWithLibrary(int count) {
  std::mt19937_64 rng(25);
  for (int i = 0; i < count; ++i) {
    const T value = std::bit_cast<T>(static_cast<Bits>(rng()));
    if (!std::isfinite(value)) continue;
    char mine[48];
    char theirs[48];
    const auto m = portable::ToChars(mine, mine + sizeof mine, value);
    const auto t = std::to_chars(theirs, theirs + sizeof theirs, value);
    ASSERT_EQ(std::string(mine, m.ptr), std::string(theirs, t.ptr));
    T back = 0;
    const auto r = portable::FromChars(mine, m.ptr, back);
    ASSERT_EQ(r.ec, std::errc());
    ASSERT_EQ(back, value) << std::string(mine, m.ptr);
  }
}

TEST(FloatChars, AgreesWithTheLibraryOnRandomValues) {
  CompareWithLibrary<double, uint64_t>(20000);
  CompareWithLibrary<float, uint32_t>(20000);
  // Powers of two and their neighbours, where shortest digits are hardest.
  for (int e = -1074; e <= 1023; ++e) {
    const double p = std::ldexp(1.0, e);
    for (double v : {p, std::nextafter(p, 0.0), std::nextafter(p, INFINITY)}) {
      char mine[48];
      char theirs[48];
      const auto m = portable::ToChars(mine, mine + sizeof mine, v);
      const auto t = std::to_chars(theirs, theirs + sizeof theirs, v);
      ASSERT_EQ(std::string(mine, m.ptr), std::string(theirs, t.ptr));
    }
  }
}
#endif

}  // namespace
}  // namespace engine
