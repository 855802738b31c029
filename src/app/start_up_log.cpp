/*
 * Logs each start-up step with the milliseconds since a start time that both functions share.
 */
#include "app/start_up_log.h"

#include <spdlog/spdlog.h>

#include <chrono>

namespace bd::app {

namespace {

// Set on first use, so a step logged before startUpBegins() still has a time to count from.
std::chrono::steady_clock::time_point& startUpTime() {
  static std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
  return began;
}

}  // namespace

void startUpBegins() {
  startUpTime() = std::chrono::steady_clock::now();
}

void startUpStep(std::string_view step) {
  const std::chrono::duration<double, std::milli> since =
      std::chrono::steady_clock::now() - startUpTime();
  spdlog::debug("start-up: {} after {:.1f} ms", step, since.count());
}

}  // namespace bd::app
