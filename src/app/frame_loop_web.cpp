#include <emscripten.h>

#include <memory>

#include "app/frame_loop.h"

namespace bd::app {
namespace {

using Frame = std::function<bool()>;

void playFrame(void* held) {
  auto* frame = static_cast<Frame*>(held);
  if (!(*frame)()) {
    emscripten_cancel_main_loop();
    std::unique_ptr<Frame> ended(frame);  // the page's loop held it until now
  }
}

}  // namespace

// A frame rate of 0 follows the browser's animation frames; simulating an endless loop leaves
// the caller at once, as the page must get its thread back between frames.
void runFrames(std::function<bool()> frame) {
  auto held = std::make_unique<Frame>(std::move(frame));
  emscripten_set_main_loop_arg(playFrame, held.release(), 0, 1);
}

}  // namespace bd::app
