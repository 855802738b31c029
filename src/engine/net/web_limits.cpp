#include "engine/net/web_limits.h"

#include "engine/settings/settings.h"

namespace bd::net {

namespace {

// Zero would mean "no limit" to the transfer library, so the shortest limit is a tenth of a
// second; the longest are far past any request the game makes.
constexpr double kShortestSeconds = 0.1;
constexpr double kLongestConnectSeconds = 300.0;
constexpr double kLongestTotalSeconds = 3600.0;
// The answer is held whole in memory: the game's answers are a few kilobytes.
constexpr int64_t kLargestAnswerBytes = 16 << 20;

}  // namespace

WebLimits WebLimits::fromSettings(const Settings& settings) {
  const WebLimits defaults;
  WebLimits limits;
  limits.connectTimeoutSeconds =
      settings.getNumberBetween("net.connect_timeout_s", kShortestSeconds, kLongestConnectSeconds,
                                defaults.connectTimeoutSeconds);
  limits.totalTimeoutSeconds = settings.getNumberBetween(
      "net.total_timeout_s", kShortestSeconds, kLongestTotalSeconds, defaults.totalTimeoutSeconds);
  limits.maxAnswerBytes = settings.getIntBetween("net.max_answer_bytes", 1, kLargestAnswerBytes,
                                                 defaults.maxAnswerBytes);
  return limits;
}

}  // namespace bd::net
