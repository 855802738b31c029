#pragma once

#include <string>

namespace bd {

// Shortest text that reads back as the same number. Whole numbers print without a point and
// ordinary magnitudes without an exponent, so printed values look like what a script writes.
std::string formatNumber(double v);
std::string formatFloat(float v);
// "(x, y, z)", each part as formatNumber prints it.
std::string formatVec3(double x, double y, double z);

}  // namespace bd
