/*
 * Reads a script whole and hands it to the driver, with a callback that starts the engine and
 * makes the first frame.
 */
#include "app/script_run.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include "engine/runtime/engine.h"

namespace bd::app {

namespace {

std::optional<std::string> readText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  // An empty file gives an empty text, not nullopt, so it still goes to the driver.
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

int playScriptFile(const std::filesystem::path& script, Engine& engine,
                   const automation::DriverOptions& driver) {
  const std::optional<std::string> text = readText(script);
  if (!text.has_value()) {
    std::cout << "ERROR: cannot read the script " << script.string() << "\n"
              << "0 passed, 0 failed\n";
    return automation::kScriptFault;
  }
  return automation::runScriptText(*text, engine, std::cout, driver, [&engine, &driver] {
    engine.start();
    // The driver's own frame function comes first, so a windowed run draws its first frame like
    // the later ones.
    if (driver.frame) {
      driver.frame();
    } else {
      engine.runFrame(driver.frameTime);
    }
  });
}

}  // namespace bd::app
