#pragma once

#include <variant>
#include <vector>

#include "engine/automation/script_command.h"
#include "engine/automation/script_error.h"
#include "engine/automation/script_words.h"

namespace bd::automation {

// Turns the words of one non-empty line into a command. `line` and `source` are left for the
// caller; so is the error's line.
std::variant<Command, ParseError> parseCommandWords(const std::vector<Word>& words);

}  // namespace bd::automation
