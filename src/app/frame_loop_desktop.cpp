/*
 * Calls frame again and again on the caller's thread until it answers false.
 */
#include "app/frame_loop.h"

namespace bd::app {

void runFrames(std::function<bool()> frame) {
  while (frame()) {
  }
}

}  // namespace bd::app
