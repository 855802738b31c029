#pragma once

#include <cstddef>
#include <string_view>

#include <toml++/toml.h>

namespace bd {

// How deep the keys of a TOML text nest, found without building it. toml++ builds, walks and
// frees its tables by recursion, one call a level, so a text tens of thousands of levels deep
// overflows the stack wherever it comes from: it is measured first.
//
// The depth of a value is the number of keys and arrays it is in, itself included: in `a.b = 1`
// b is 2 deep, in `x = [{y = 1}]` y is 3 deep, and `[[t]]` opens tables 2 deep. Quoted text is
// skipped as toml++ reads it, so dots and brackets inside strings and comments count nothing. The
// tables toml++ would build are never more than twice as deep as this (a header's segment may name
// an array of tables as well).
struct TomlNesting {
  size_t deepest = 0;  // up to the end of the statement that first passes the limit
  size_t line = 0;     // where the limit was first passed; 0 when it never was
  bool tooDeep() const { return line != 0; }
};

// Reads `text` once, with no recursion and memory that does not grow with the depth, and stops
// at the end of the statement that nests deeper than `limit`.
TomlNesting measureTomlNesting(std::string_view text, size_t limit);

// How deep toml++ built `top`, walked without recursion: every key and array entry one level
// below what holds it. What the check above lets through is never built more than twice as deep.
size_t builtTomlDepth(const toml::table& top);

}  // namespace bd
