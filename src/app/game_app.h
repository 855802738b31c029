#pragma once

#include "app/app_options.h"

namespace bd::app {

// Runs the game as the options say and returns the process's exit status.
int runGame(const AppOptions& options);

}  // namespace bd::app
