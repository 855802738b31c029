/*
 * Reads and writes floating-point text through strtod, strtof and snprintf while keeping to the
 * forms of from_chars and to_chars. Reading first finds where the number ends with its own scan,
 * then hands just that piece to the C library. Writing finds the shortest digits that read back as
 * the same value, lays them out as fixed or scientific text, and copies the result only if it fits
 * the caller's buffer.
 */
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "engine/core/number_chars.h"

namespace bd::portable {
namespace {

// `word` must be in lower case letters: setting bit 0x20 folds the text's ASCII capitals onto it.
// The length is checked first because the text need not end in a null.
bool startsWithWord(const char* at, const char* last, const char* word) {
  const size_t length = std::strlen(word);
  if (static_cast<size_t>(last - at) < length) {
    return false;
  }
  for (size_t i = 0; i < length; ++i) {
    if ((at[i] | 0x20) != word[i]) {
      return false;
    }
  }
  return true;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

const char* skipDigits(const char* at, const char* last) {
  while (at != last && isDigit(*at)) {
    ++at;
  }
  return at;
}

// Where a number in from_chars's general form that starts at `at` ends; `at` when none does.
const char* numberEnd(const char* at, const char* last) {
  const char* start = at;
  if (startsWithWord(at, last, "inf")) {
    return startsWithWord(at + 3, last, "inity") ? at + 8 : at + 3;
  }
  if (startsWithWord(at, last, "nan")) {
    const char* end = at + 3;
    if (end != last && *end == '(') {
      const char* close = end + 1;
      while (close != last && (std::isalnum(static_cast<unsigned char>(*close)) || *close == '_')) {
        ++close;
      }
      if (close != last && *close == ')') {
        return close + 1;
      }
    }
    return end;
  }
  // Digits are needed on at least one side of the point: "5." and ".5" are numbers, "." is not.
  at = skipDigits(at, last);
  bool digits = at != start;
  if (at != last && *at == '.') {
    const char* fraction = at + 1;
    at = skipDigits(fraction, last);
    digits = digits || at != fraction;
  }
  if (!digits) {
    return start;
  }
  if (at != last && (*at == 'e' || *at == 'E')) {
    const char* exponent = at + 1;
    if (exponent != last && (*exponent == '+' || *exponent == '-')) {
      ++exponent;
    }
    const char* exponentEnd = skipDigits(exponent, last);
    // An exponent without digits is left out, so "1e+" ends after the "1".
    if (exponentEnd != exponent) {
      at = exponentEnd;
    }
  }
  return at;
}

// Parsing a float directly with strtof avoids rounding twice, first to double and then to float.
template <class F>
F readWithCLibrary(const char* text, char** end);

template <>
double readWithCLibrary<double>(const char* text, char** end) {
  return std::strtod(text, end);
}

template <>
float readWithCLibrary<float>(const char* text, char** end) {
  return std::strtof(text, end);
}

template <class F>
std::from_chars_result readNumber(const char* first, const char* last, F& value) {
  const char* body = first != last && *first == '-' ? first + 1 : first;
  const char* end = numberEnd(body, last);
  if (end == body) {
    return {first, std::errc::invalid_argument};
  }
  // The copy gives the C library its terminating null and hides what follows the number: "0x10" is
  // cut to "0" here, where strtod alone would read hexadecimal.
  const std::string text(first, end);
  errno = 0;
  const F read = readWithCLibrary<F>(text.c_str(), nullptr);
  // The C library calls a subnormal result a range error too; from_chars takes it.
  if (errno == ERANGE && (read == 0 || std::isinf(read))) {
    return {end, std::errc::result_out_of_range};
  }
  value = read;
  return {end, std::errc()};
}

// The fewest significant digits that read back as `value`, and the power of ten of the first.
struct Digits {
  std::string digits;
  int exponent = 0;
};

// Takes a finite value above zero: for infinity the text would have no 'e' to stop the scan below.
// Each round tries one more digit, and max_digits10 (17 for double, 9 for float) is enough for any
// such value to read back. 0.1f stops at "1e-01", giving digits "1" and exponent -1.
template <class F>
Digits shortestDigits(F value) {
  char text[64];
  for (int count = 1; count <= std::numeric_limits<F>::max_digits10; ++count) {
    std::snprintf(text, sizeof text, "%.*e", count - 1, static_cast<double>(value));
    if (readWithCLibrary<F>(text, nullptr) == value) {
      break;
    }
  }
  Digits found;
  const char* at = text;
  for (; *at != 'e'; ++at) {
    if (isDigit(*at)) {
      found.digits += *at;
    }
  }
  found.exponent = std::atoi(at + 1);
  return found;
}

// With digits "25", exponent 3 gives "2500", 0 gives "2.5" and -2 gives "0.025".
std::string fixedText(const Digits& d) {
  const int count = static_cast<int>(d.digits.size());
  if (d.exponent >= count - 1) {
    return d.digits + std::string(static_cast<size_t>(d.exponent - (count - 1)), '0');
  }
  if (d.exponent >= 0) {
    const size_t whole = static_cast<size_t>(d.exponent + 1);
    return d.digits.substr(0, whole) + "." + d.digits.substr(whole);
  }
  return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
}

std::string scientificText(const Digits& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) {
    text += "." + d.digits.substr(1);
  }
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+',
                std::abs(d.exponent));
  return text + exponent;
}

std::to_chars_result put(char* first, char* last, const std::string& text) {
  if (static_cast<size_t>(last - first) < text.size()) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

template <class F>
std::to_chars_result writeShortest(char* first, char* last, F value, std::chars_format format) {
  // The sign bit also shows the minus of -0, which a comparison with zero would miss.
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isnan(value)) {
    return put(first, last, sign + "nan");
  }
  if (std::isinf(value)) {
    return put(first, last, sign + "inf");
  }
  const Digits digits = value == 0 ? Digits{"0", 0} : shortestDigits(std::fabs(value));
  if (format == std::chars_format::fixed) {
    return put(first, last, sign + fixedText(digits));
  }
  if (format == std::chars_format::scientific) {
    return put(first, last, sign + scientificText(digits));
  }
  const std::string fixed = fixedText(digits);
  const std::string scientific = scientificText(digits);
  // A tie goes to fixed: 10000 is as long as "1e+04" and stays plain, while 100000 becomes
  // "1e+05".
  return put(first, last, sign + (scientific.size() < fixed.size() ? scientific : fixed));
}

}  // namespace

std::from_chars_result floatFromChars(const char* first, const char* last, double& value) {
  return readNumber(first, last, value);
}

std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
  return readNumber(first, last, value);
}

std::to_chars_result shortestChars(char* first, char* last, double value,
                                   std::chars_format format) {
  return writeShortest(first, last, value, format);
}

std::to_chars_result shortestChars(char* first, char* last, float value, std::chars_format format) {
  return writeShortest(first, last, value, format);
}

std::to_chars_result precisionChars(char* first, char* last, double value, std::chars_format format,
                                    int precision) {
  const char* pattern = format == std::chars_format::fixed        ? "%.*f"
                        : format == std::chars_format::scientific ? "%.*e"
                                                                  : "%.*g";
  char text[512];
  const int length = std::snprintf(text, sizeof text, pattern, precision, value);
  // snprintf returns the length the whole text needs, so a result of 512 or more means it was cut
  // off in the buffer.
  if (length < 0 || static_cast<size_t>(length) >= sizeof text) {
    return {last, std::errc::value_too_large};
  }
  return put(first, last, std::string(text, static_cast<size_t>(length)));
}

}  // namespace bd::portable
