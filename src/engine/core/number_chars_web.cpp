/*
 * Passes each floating-point text call straight to its portable counterpart, with the caller's
 * bounds and the returned result unchanged. An empty format, given when the caller names none,
 * asks for the shorter of fixed and scientific.
 */
#include "engine/core/number_chars.h"

namespace bd {

std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
  return portable::floatFromChars(first, last, value);
}

std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
  return portable::floatFromChars(first, last, value);
}

std::to_chars_result floatToChars(char* first, char* last, double value) {
  return portable::shortestChars(first, last, value, std::chars_format{});
}

std::to_chars_result floatToChars(char* first, char* last, float value) {
  return portable::shortestChars(first, last, value, std::chars_format{});
}

std::to_chars_result floatToChars(char* first, char* last, double value, std::chars_format format) {
  return portable::shortestChars(first, last, value, format);
}

// Staying in float matters: the digits need only read back as a float, so 0.1f in fixed form
// prints as "0.1", not as the longer double it widens to.
std::to_chars_result floatToChars(char* first, char* last, float value, std::chars_format format) {
  return portable::shortestChars(first, last, value, format);
}

std::to_chars_result floatToChars(char* first, char* last, float value, std::chars_format format,
                                  int precision) {
  return portable::precisionChars(first, last, value, format, precision);
}

}  // namespace bd
