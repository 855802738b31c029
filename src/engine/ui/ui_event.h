#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace bd::ui {

// One handler of a button event, named the way scenes and scripts address it: `Type.Operation`
// or `Type.Operation(argument)`.
struct Binding {
  std::string name;
  Ref<Component> target;  // the handler is skipped once its target is destroyed
  bool hasTarget = false;
  std::function<void()> run;
};

// A button's click, press or release event and the handlers bound to it.
class UiEvent {
 public:
  void bind(std::string name, Component* target, std::function<void()> run) {
    bindings_.push_back({std::move(name), target, target != nullptr, std::move(run)});
  }
  void unbind(std::string_view name) {
    std::erase_if(bindings_, [name](const Binding& b) { return b.name == name; });
  }
  bool has(std::string_view name) const {
    for (const Binding& b : bindings_) {
      if (b.name == name) {
        return true;
      }
    }
    return false;
  }
  const std::vector<Binding>& bindings() const { return bindings_; }

  // Handlers may change the bindings while they run, so the event runs a copy.
  void invoke() const {
    const std::vector<Binding> running = bindings_;
    for (const Binding& b : running) {
      if (!b.hasTarget || b.target) {
        b.run();
      }
    }
  }

 private:
  std::vector<Binding> bindings_;
};

// A change notification with handlers that can be added and removed.
template <class T>
class Notifier {
 public:
  using Handler = std::function<void(T)>;
  int add(Handler handler) {
    handlers_.push_back({nextId_, std::move(handler)});
    return nextId_++;
  }
  void remove(int id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }
  void clear() { handlers_.clear(); }
  size_t size() const { return handlers_.size(); }
  void notify(T value) const {
    const std::vector<Entry> running = handlers_;
    for (const Entry& e : running) {
      e.handler(value);
    }
  }

 private:
  struct Entry {
    int id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  int nextId_ = 1;
};

}  // namespace bd::ui
