#include "engine/core/number_format.h"

#include <charconv>
#include <cmath>

#include "engine/core/number_chars.h"

namespace bd {

namespace {

// Between these magnitudes plain digits read better than an exponent and stay short.
constexpr double kFixedFrom = 1e-5;
constexpr double kFixedBelow = 1e15;

template <class F>
std::string shortestText(F v) {
  if (v == 0) {
    return "0";  // -0 too: scripts never mean a signed zero
  }
  const double magnitude = std::abs(static_cast<double>(v));
  const bool fixed = std::isfinite(magnitude) && magnitude >= kFixedFrom && magnitude < kFixedBelow;
  char buffer[128];
  const auto [end, ec] =
      fixed ? floatToChars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed)
            : floatToChars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

}  // namespace

std::string formatNumber(double v) {
  return shortestText(v);
}

std::string formatFloat(float v) {
  return shortestText(v);
}

std::string formatVec3(double x, double y, double z) {
  return "(" + formatNumber(x) + ", " + formatNumber(y) + ", " + formatNumber(z) + ")";
}

}  // namespace bd
