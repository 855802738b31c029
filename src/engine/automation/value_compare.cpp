/*
 * Compares two values given as text. Both sides are tried as numbers, then as booleans, and are
 * otherwise compared as plain text; a kind is used only when both sides read as it.
 */
#include "engine/automation/value_compare.h"

#include <charconv>
#include <cmath>

#include "engine/core/number_chars.h"

namespace bd::automation {

namespace {

// Printed floats carry rounding, so a difference of exactly the tolerance still holds.
constexpr double kNearSlack = 1e-9;

// Near has no tolerance here and means equality, which is how `~=` behaves for booleans and text.
// For booleans, false orders before true.
template <class T>
bool ordered(const T& actual, CompareOp op, const T& expected) {
  switch (op) {
    case CompareOp::Eq:
    case CompareOp::Near:
      return actual == expected;
    case CompareOp::Ne:
      return actual != expected;
    case CompareOp::Lt:
      return actual < expected;
    case CompareOp::Le:
      return actual <= expected;
    case CompareOp::Gt:
      return actual > expected;
    case CompareOp::Ge:
      return actual >= expected;
  }
  return false;
}

bool compareNumbers(double actual, CompareOp op, double expected) {
  if (op == CompareOp::Near) {
    return std::abs(actual - expected) <= kNearTolerance + kNearSlack;
  }
  return ordered(actual, op, expected);
}

}  // namespace

// The whole text must be one finite number. One leading `+` is dropped by hand, and the check
// after it refuses `+-5`, which would otherwise read as -5.
std::optional<double> readNumber(std::string_view text) {
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) {
      return std::nullopt;
    }
  }
  double value = 0;
  const char* end = text.data() + text.size();
  auto [stop, ec] = floatFromChars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || stop != end || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<bool> readBool(std::string_view text) {
  if (text == "true") {
    return true;
  }
  if (text == "false") {
    return false;
  }
  return std::nullopt;
}

bool compareValues(std::string_view actual, CompareOp op, std::string_view expected) {
  const std::optional<double> actualNumber = readNumber(actual);
  const std::optional<double> expectedNumber = readNumber(expected);
  // As numbers, `10` is greater than `9`; as text it would be less.
  if (actualNumber && expectedNumber) {
    return compareNumbers(*actualNumber, op, *expectedNumber);
  }
  const std::optional<bool> actualBool = readBool(actual);
  const std::optional<bool> expectedBool = readBool(expected);
  if (actualBool && expectedBool) {
    return ordered(*actualBool, op, *expectedBool);
  }
  // Mixed kinds end here, so `true` and `1` are unequal.
  return ordered(actual, op, expected);
}

}  // namespace bd::automation
