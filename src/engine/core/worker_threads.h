#pragma once

#include <functional>
#include <memory>

// Work shared out over threads where the platform has them; the browser build has none, so
// there the caller's thread does it all. CMake builds one of worker_threads_desktop.cpp and
// worker_threads_web.cpp.
namespace bd {

// Runs `work` on up to `most` threads at once, the caller's among them, and returns when all
// are done. Each `work` takes its own share of a common queue.
void runOnThreads(int most, const std::function<void()>& work);

// One piece of work begun now, beside the caller, and done by the time `finish` returns: on a
// thread of its own where the platform has threads, else by `finish` itself. Whatever the work
// touches is the work's own until then.
class BackgroundWork {
 public:
  explicit BackgroundWork(std::function<void()> work);
  ~BackgroundWork();  // finishes the work
  BackgroundWork(const BackgroundWork&) = delete;
  BackgroundWork& operator=(const BackgroundWork&) = delete;

  void finish();

 private:
  struct Running;
  std::unique_ptr<Running> running_;
};

}  // namespace bd
