#include "game/vehicles/general_float_text.h"

#include <charconv>

#include "engine/core/number_chars.h"

namespace bd::game {

namespace {
constexpr int kSignificantDigits = 7;
}  // namespace

std::string generalFloatText(float value) {
  if (value == 0.0f) {
    return "0";  // -0 too: a timer that reaches zero from above shows no sign
  }
  char buffer[64];
  const auto [end, error] = floatToChars(buffer, buffer + sizeof buffer, value,
                                         std::chars_format::general, kSignificantDigits);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace bd::game
