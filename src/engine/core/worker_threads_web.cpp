#include "engine/core/worker_threads.h"

namespace bd {

void runOnThreads(int, const std::function<void()>& work) {
  work();
}

}  // namespace bd
