#pragma once

#include <string>
#include <string_view>

namespace bd::automation {

// The longest piece of a script quoted whole in a message.
inline constexpr size_t kLongestQuote = 300;

// `text` for a message: whole when it is at most kLongestQuote bytes, else its start and its end
// around a mark that says how much was cut, so a huge line neither floods the output nor hides
// what the message says after it. UTF-8 characters are never split.
std::string clipped(std::string_view text);

}  // namespace bd::automation
