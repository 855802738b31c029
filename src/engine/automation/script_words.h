#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/automation/script_error.h"

namespace bd::automation {

struct Word {
  std::string text;     // escapes resolved, quotes removed
  bool quoted = false;  // written in double quotes: never an `@subject` reference
};

// Splits one script line into words at spaces and tabs. A double-quoted word may hold spaces,
// `\"` and `\\`. The error's line is left 0.
std::variant<std::vector<Word>, ParseError> splitWords(std::string_view line);

bool isBlank(char c);

}  // namespace bd::automation
