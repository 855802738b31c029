#pragma once

#include <charconv>

// Floating-point text in the forms of std::from_chars and std::to_chars. Every caller goes through
// here because the browser's C++ library (libc++ 13) has no floating-point from_chars/to_chars:
// there the portable versions below stand in (number_chars_web.cpp), while the desktop uses the
// standard ones (number_chars_desktop.cpp).
namespace bd {

// As std::from_chars with chars_format::general: no leading space or '+', "inf" and "nan"
// taken, out of range leaves `value` alone.
std::from_chars_result floatFromChars(const char* first, const char* last, double& value);
std::from_chars_result floatFromChars(const char* first, const char* last, float& value);
// As std::to_chars: the shortest text that reads back as `value`, in `format` (fixed or
// scientific), or without one in whichever of the two is shorter.
std::to_chars_result floatToChars(char* first, char* last, double value);
std::to_chars_result floatToChars(char* first, char* last, float value);
std::to_chars_result floatToChars(char* first, char* last, double value, std::chars_format format);
std::to_chars_result floatToChars(char* first, char* last, float value, std::chars_format format);
// As std::to_chars with a format and a precision (printf's %e, %f and %g).
std::to_chars_result floatToChars(char* first, char* last, float value, std::chars_format format,
                                  int precision);

// The stand-ins built from the C library, on every platform so they can be checked against the
// standard ones. `format` for shortestChars is fixed, scientific, or chars_format{} for the
// shorter of the two, as std::to_chars without a format.
namespace portable {
std::from_chars_result floatFromChars(const char* first, const char* last, double& value);
std::from_chars_result floatFromChars(const char* first, const char* last, float& value);
std::to_chars_result shortestChars(char* first, char* last, double value, std::chars_format format);
std::to_chars_result shortestChars(char* first, char* last, float value, std::chars_format format);
std::to_chars_result precisionChars(char* first, char* last, double value, std::chars_format format,
                                    int precision);
}  // namespace portable

}  // namespace bd
