#pragma once

#include <functional>

namespace bd::app {

// Hands the game's frames to the platform; `frame` answers false to stop. On the desktop this
// loops here and returns when it stops. In the browser the page's animation frames call
// `frame` and this never returns to its caller, whose stack is given back to the page: whatever
// the frames use must be owned by `frame` or live on the heap.
void runFrames(std::function<bool()> frame);

}  // namespace bd::app
