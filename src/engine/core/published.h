#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace bd {

class Engine;

// The component of a kind that a game publishes in a static for the others to reach, such as the
// running scene's wallet. It reads null once that component is destroyed: when the scene it was
// in unloads (unless it survives the load) or when its engine ends. Each engine has its own: a
// process that runs two engines at once (tests do) never hands one engine's component to the
// other.
template <class T>
class Published {
 public:
  // Publishes `target` for its engine, in place of what that engine had published.
  Published& operator=(T* target) {
    std::erase_if(published_, [target](const Ref<T>& ref) {
      return !ref || (target != nullptr && &ref->engine() == &target->engine());
    });
    if (target != nullptr) {
      published_.emplace_back(target);
    }
    return *this;
  }

  // What `engine` published, or null.
  T* in(const Engine& engine) const {
    for (const Ref<T>& ref : published_) {
      if (ref && &ref->engine() == &engine) {
        return ref.get();
      }
    }
    return nullptr;
  }

  // The one published last that is still there, whichever engine it is in.
  T* get() const {
    for (auto it = published_.rbegin(); it != published_.rend(); ++it) {
      if (*it) {
        return it->get();
      }
    }
    return nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::vector<Ref<T>> published_;  // at most one per engine, the latest last
};

}  // namespace bd
