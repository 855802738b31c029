#pragma once

#include <cstdint>

namespace bd {
class Settings;
}

namespace bd::net {

// How long a web request may take and how much it may bring back.
struct WebLimits {
  double connectTimeoutSeconds = 5.0;
  double totalTimeoutSeconds = 10.0;
  int64_t maxAnswerBytes = 1048576;

  // net.connect_timeout_s, net.total_timeout_s and net.max_answer_bytes; a value that is not a
  // positive number keeps its default, with a warning, because zero would mean "no limit" to
  // the transfer library.
  static WebLimits fromSettings(const Settings& settings);
};

}  // namespace bd::net
