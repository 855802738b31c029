/*
 * Looks up and replaces values in the in-memory map, treating a key that holds the other kind just
 * like a missing one.
 */
#include "engine/prefs/pref_map.h"

#include <utility>

namespace bd::prefs {

int32_t intOr(const PrefMap& values, std::string_view key, int32_t fallback) {
  auto found = values.find(key);
  if (found == values.end()) {
    return fallback;
  }
  // get_if gives null when the key holds a string, so asking for an integer there returns the
  // fallback rather than throwing or converting.
  const int32_t* held = std::get_if<int32_t>(&found->second);
  return held ? *held : fallback;
}

std::string stringOr(const PrefMap& values, std::string_view key, std::string_view fallback) {
  auto found = values.find(key);
  if (found == values.end()) {
    return std::string(fallback);
  }
  const std::string* held = std::get_if<std::string>(&found->second);
  return held ? *held : std::string(fallback);
}

bool holdsInt(const PrefMap& values, std::string_view key, int32_t value) {
  auto found = values.find(key);
  if (found == values.end()) {
    return false;
  }
  // The kind counts too: a key holding the text "5" does not hold the integer 5.
  const int32_t* held = std::get_if<int32_t>(&found->second);
  return held && *held == value;
}

bool holdsString(const PrefMap& values, std::string_view key, std::string_view value) {
  auto found = values.find(key);
  if (found == values.end()) {
    return false;
  }
  const std::string* held = std::get_if<std::string>(&found->second);
  return held && *held == value;
}

// Replaces the value even when its kind differs. Looking first means a std::string key is built
// only for a new entry.
void assign(PrefMap& values, std::string_view key, PrefValue value) {
  auto found = values.find(key);
  if (found != values.end()) {
    found->second = std::move(value);
    return;
  }
  values.emplace(std::string(key), std::move(value));
}

}  // namespace bd::prefs
