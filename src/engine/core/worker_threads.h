#pragma once

#include <functional>

// Work shared out over threads where the platform has them; the browser build has none, so
// there the caller's thread does it all. CMake builds one of worker_threads_desktop.cpp and
// worker_threads_web.cpp.
namespace bd {

// Runs `work` on up to `most` threads at once, the caller's among them, and returns when all
// are done. Each `work` takes its own share of a common queue.
void runOnThreads(int most, const std::function<void()>& work);

}  // namespace bd
