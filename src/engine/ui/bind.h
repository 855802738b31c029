#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/ui_event.h"

namespace bd::ui {

// Binds a public operation of `target` to a button event under its script name
// (`Type.Operation`, or `Type.Operation(argument)`). Throws std::logic_error when the target's
// type has no such operation: that is a fault in the scene, found when it is built.
void bindOperation(UiEvent& event, Component& target, std::string_view operation,
                   std::optional<std::string> argument = std::nullopt);

}  // namespace bd::ui
