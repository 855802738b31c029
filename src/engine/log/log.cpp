/*
 * Builds the default spdlog logger; an unknown level name falls back to warn.
 */
#include "engine/log/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <string>

namespace bd::log {

bool start(std::string_view level) {
  const spdlog::level::level_enum parsed = spdlog::level::from_str(std::string(level));
  // from_str also answers off for unknown names, so only the literal "off" may mean it.
  const bool known = parsed != spdlog::level::off || level == "off";
  auto logger = spdlog::stderr_color_mt("blockdrive");
  logger->set_pattern("[%l] %v");
  logger->set_level(known ? parsed : spdlog::level::warn);
  spdlog::set_default_logger(logger);
  return known;
}

}  // namespace bd::log
