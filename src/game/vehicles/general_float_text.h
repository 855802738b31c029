#pragma once

#include <string>

namespace bd::game {

// A number as a float prints in the general format: up to seven significant digits, no trailing
// zeros, an exponent only for very large or very small magnitudes, and a point for the decimal
// separator whatever the machine's locale.
std::string generalFloatText(float value);

}  // namespace bd::game
