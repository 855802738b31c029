#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "engine/automation/script_command.h"
#include "engine/automation/script_error.h"
#include "engine/automation/script_operation.h"
#include "engine/automation/subject_path.h"

namespace bd::automation {

struct Script {
  std::vector<Command> commands;
};

// Reads a whole script. Every subject and operation is checked here, so a typo stops the run
// before the game starts. The first error wins; bad input never throws.
std::variant<Script, ParseError> parseScript(std::string_view text);

}  // namespace bd::automation
