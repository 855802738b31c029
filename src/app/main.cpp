/*
 * Starts the start-up clock first, then parses the options, which may end the process before the
 * game runs.
 */
#include "app/app_options.h"
#include "app/game_app.h"
#include "app/start_up_log.h"

int main(int argc, char** argv) {
  bd::app::startUpBegins();
  bd::app::AppOptions options;
  if (const std::optional<int> stop = bd::app::parseOptions(argc, argv, options)) {
    return *stop;
  }
  return bd::app::runGame(options);
}
