#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace bd::prefs {

using PrefValue = std::variant<int32_t, std::string>;
// std::less<> lets lookups take a string_view without building a std::string per read.
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// The value of `key` when it holds that kind, else `fallback`.
int32_t intOr(const PrefMap& values, std::string_view key, int32_t fallback);
std::string stringOr(const PrefMap& values, std::string_view key, std::string_view fallback);

// True when `key` already holds exactly this kind and value.
bool holdsInt(const PrefMap& values, std::string_view key, int32_t value);
bool holdsString(const PrefMap& values, std::string_view key, std::string_view value);

void assign(PrefMap& values, std::string_view key, PrefValue value);

}  // namespace bd::prefs
