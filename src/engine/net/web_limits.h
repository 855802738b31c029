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

  // net.connect_timeout_s (0.1 to 300), net.total_timeout_s (0.1 to 3600) and
  // net.max_answer_bytes (1 to 16 MiB); a value out of its range keeps its default, with a
  // warning naming its file and line.
  static WebLimits fromSettings(const Settings& settings);
};

}  // namespace bd::net
