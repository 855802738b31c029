#pragma once

#include <string>

namespace bd::automation {

// What is wrong with a script, and where. Subject and word errors carry line 0 until the
// script reader places them on their line.
struct ParseError {
  int line = 0;
  std::string message;
};

}  // namespace bd::automation
