#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bd::input {

// The name a key goes by in the bindings, as the window reports it: lower case, such as "a",
// "left", "escape" or "f3". Nothing when no key is called so; any case is taken.
std::optional<std::string> keyNamed(std::string_view name);

// The name a game controller's button goes by, as the window reports it: "a", "start",
// "leftshoulder", "dpup" and so on. Nothing when no button is called so; any case is taken.
std::optional<std::string> padButtonNamed(std::string_view name);

}  // namespace bd::input
