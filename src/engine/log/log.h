#pragma once

#include <string_view>

namespace bd::log {

// Sends the development log to standard error at `level` ("trace", "debug", "info", "warn",
// "error", "off"). False when the level is not one of those.
bool start(std::string_view level);

}  // namespace bd::log
