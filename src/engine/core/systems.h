#pragma once

#include <cstdio>
#include <cstdlib>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

namespace bd {

// The systems of a run by their type, such as the physics world, the interface or the web client:
// filled by whatever runs the scenes, so that a component finds the one it needs through its
// scene without this folder knowing any of them. A handful of entries, so a list is searched.
class Systems {
 public:
  // `system` is found as a T from now on; it must outlive this list.
  template <class T>
  void add(T& system) {
    entries_.emplace_back(std::type_index(typeid(T)), static_cast<void*>(&system));
  }

  // The system of type T, or null when the run has none.
  template <class T>
  T* find() const {
    const std::type_index wanted(typeid(T));
    for (const auto& [type, system] : entries_) {
      if (type == wanted) {
        return static_cast<T*>(system);
      }
    }
    return nullptr;
  }

  // The system of type T. Asking for one the run never made is a fault of the program, not of
  // anything a player does, so it stops the run where it happens.
  template <class T>
  T& get() const {
    T* found = find<T>();
    if (found == nullptr) {
      std::fprintf(stderr, "this run has no system of type %s\n", typeid(T).name());
      std::abort();
    }
    return *found;
  }

 private:
  std::vector<std::pair<std::type_index, void*>> entries_;
};

}  // namespace bd
