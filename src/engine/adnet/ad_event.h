#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace bd::adnet {

// One event of an ad: handlers are subscribed in order and all run, in that order, each time the
// network raises it on the main thread.
template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void subscribe(Handler handler) { handlers_.push_back(std::move(handler)); }
  size_t size() const { return handlers_.size(); }

  // A handler may subscribe more or drop the ad while it runs, so the event runs a copy.
  void raise(Args... args) const {
    const std::vector<Handler> running = handlers_;
    for (const Handler& handler : running) {
      handler(args...);
    }
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace bd::adnet
