/*
 * Shares work out over std::jthread helpers, whose destructors join them before runOnThreads
 * returns.
 */
#include <algorithm>
#include <thread>
#include <vector>

#include "engine/core/worker_threads.h"

namespace bd {

void runOnThreads(int most, const std::function<void()>& work) {
  // hardware_concurrency may give 0, which becomes 1 thread; a `most` of 4 on 8 cores gives 4.
  const int threads =
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::max(most, 1));
  std::vector<std::jthread> helpers;
  for (int i = 1; i < threads; ++i) {
    helpers.emplace_back(work);
  }
  work();
}

struct BackgroundWork::Running {
  std::jthread thread;
};

BackgroundWork::BackgroundWork(std::function<void()> work)
    : running_(std::make_unique<Running>(Running{std::jthread(std::move(work))})) {}

BackgroundWork::~BackgroundWork() {
  finish();
}

void BackgroundWork::finish() {
  // A joined thread is no longer joinable, so the destructor's second finish does nothing.
  if (running_->thread.joinable()) {
    running_->thread.join();
  }
}

}  // namespace bd
