#pragma once

#include <string_view>

namespace bd::app {

// The start-up's steps on the debug log, each with the time since main() began, to show where a
// slow start goes. The loader's work before main() is not in them.
void startUpBegins();
void startUpStep(std::string_view step);

}  // namespace bd::app
