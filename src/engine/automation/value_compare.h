#pragma once

#include <optional>
#include <string_view>

#include "engine/core/number_format.h"

namespace bd::automation {

enum class CompareOp { Eq, Ne, Lt, Le, Gt, Ge, Near };

// How far apart two numbers may be and still hold for `~=`.
inline constexpr double kNearTolerance = 0.001;

// A finite decimal number such as "350", "-2.5", "+3" or "1e3"; the whole text must be the number.
std::optional<double> readNumber(std::string_view text);
// Exactly "true" or "false".
std::optional<bool> readBool(std::string_view text);

// Compares as numbers when both sides read as numbers, as booleans when both are true/false, else
// as text (ordering by bytes). `~=` is equality within kNearTolerance for numbers and plain
// equality otherwise.
bool compareValues(std::string_view actual, CompareOp op, std::string_view expected);

}  // namespace bd::automation
