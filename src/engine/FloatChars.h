#pragma once

#include <charconv>

namespace engine {

/// Floating-point std::from_chars / std::to_chars with the same results on every platform.
/// Where the standard library has them (the desktop), these are the library's own; where it
/// lacks them (the browser build's libc++) a portable version below gives the same answers:
/// general format, no leading blanks or '+', "inf"/"nan" in any case, the value untouched and
/// result_out_of_range when the text over- or underflows; shortest text that reads back to
/// the same value, fixed or scientific notation whichever is shorter (fixed on a tie).
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::to_chars_result FloatToChars(char* first, char* last, double value);
std::to_chars_result FloatToChars(char* first, char* last, float value);

/// The portable version itself, on every platform, so it can be checked against the library.
namespace portable {
std::from_chars_result FromChars(const char* first, const char* last, double& value);
std::from_chars_result FromChars(const char* first, const char* last, float& value);
std::to_chars_result ToChars(char* first, char* last, double value);
std::to_chars_result ToChars(char* first, char* last, float value);
}  // namespace portable

}  // namespace engine
