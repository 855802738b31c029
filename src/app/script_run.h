#pragma once

#include <filesystem>

#include "engine/automation/script_driver.h"

namespace bd {
class Engine;
}

namespace bd::app {

// Reads and plays a script, starting the game and running its first frame once the script has
// parsed. Prints the driver's lines on standard output; returns the exit status.
int playScriptFile(const std::filesystem::path& script, Engine& engine,
                   const automation::DriverOptions& driver);

}  // namespace bd::app
