/*
 * Keeps scene names and their build functions in the order they were added, which gives each scene
 * its index.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bd {

class Scene;

// The game's scenes by name and index; building a scene creates its objects and wiring.
class SceneList {
 public:
  using Builder = std::function<void(Scene&)>;

  void add(std::string name, Builder build) {
    entries_.push_back({std::move(name), std::move(build)});
  }
  int size() const { return static_cast<int>(entries_.size()); }
  // Names are not checked for duplicates when added; the first match wins here.
  std::optional<int> indexOf(std::string_view name) const {
    for (int i = 0; i < size(); ++i) {
      if (entries_[static_cast<size_t>(i)].name == name) {
        return i;
      }
    }
    return std::nullopt;
  }
  // An index out of range throws std::out_of_range, a negative one too, as the cast makes it huge.
  // The reference holds until the next add.
  const std::string& name(int index) const { return entries_.at(static_cast<size_t>(index)).name; }
  const Builder& builder(int index) const { return entries_.at(static_cast<size_t>(index)).build; }

 private:
  struct Entry {
    std::string name;
    Builder build;
  };
  std::vector<Entry> entries_;
};

}  // namespace bd
