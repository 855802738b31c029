/*
 * Builds WebLimits from the settings, checking each value on its own so that one bad entry leaves
 * the others in force.
 */
#include "engine/net/web_limits.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <string_view>

#include "engine/settings/settings.h"

namespace bd::net {

namespace {

// Longer than any request should take, and small enough for milliseconds in a long.
constexpr double kLongestSeconds = 24.0 * 3600.0;

double seconds(const Settings& settings, std::string_view key, double fallback) {
  const double value = settings.getNumber(key, fallback);
  // NaN compares false with zero, so it needs the finite check; otherwise fmin would turn it into
  // the full-day cap. Infinity takes the fallback too.
  if (!std::isfinite(value) || value <= 0.0) {
    spdlog::warn("setting {} must be a positive number of seconds; using {}", key, fallback);
    return fallback;
  }
  // A setting of 100000 becomes 86400 seconds, which is 86400000 milliseconds and fits a 32-bit
  // long.
  return std::fmin(value, kLongestSeconds);
}

// Unlike seconds(), this sets no upper bound.
int64_t bytes(const Settings& settings, std::string_view key, int64_t fallback) {
  const int64_t value = settings.getInt(key, fallback);
  if (value <= 0) {
    spdlog::warn("setting {} must be a positive number of bytes; using {}", key, fallback);
    return fallback;
  }
  return value;
}

}  // namespace

WebLimits WebLimits::fromSettings(const Settings& settings) {
  const WebLimits defaults;
  WebLimits limits;
  limits.connectTimeoutSeconds =
      seconds(settings, "net.connect_timeout_s", defaults.connectTimeoutSeconds);
  limits.totalTimeoutSeconds =
      seconds(settings, "net.total_timeout_s", defaults.totalTimeoutSeconds);
  limits.maxAnswerBytes = bytes(settings, "net.max_answer_bytes", defaults.maxAnswerBytes);
  return limits;
}

}  // namespace bd::net
