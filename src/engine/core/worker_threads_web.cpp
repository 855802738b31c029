/*
 * Does all the work on the caller's thread: runOnThreads calls it once, and BackgroundWork keeps
 * it until finish.
 */
#include "engine/core/worker_threads.h"

namespace bd {

void runOnThreads(int, const std::function<void()>& work) {
  work();
}

struct BackgroundWork::Running {
  std::function<void()> work;
};

BackgroundWork::BackgroundWork(std::function<void()> work)
    : running_(std::make_unique<Running>(Running{std::move(work)})) {}

BackgroundWork::~BackgroundWork() {
  finish();
}

void BackgroundWork::finish() {
  if (running_->work) {
    // Moved out and cleared first, so a second finish runs nothing.
    std::function<void()> work = std::move(running_->work);
    running_->work = nullptr;
    work();
  }
}

}  // namespace bd
