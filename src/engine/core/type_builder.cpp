/*
 * Turns text into integers, doubles and vectors strictly, succeeding only when the whole text,
 * apart from spaces at its ends, is one value in range.
 */
#include "engine/core/type_builder.h"

#include <cmath>
#include <limits>

#include "engine/core/number_chars.h"

namespace bd::detail {

namespace {
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') {
    text.remove_prefix(1);
  }
  while (!text.empty() && text.back() == ' ') {
    text.remove_suffix(1);
  }
  return text;
}
}  // namespace

bool parseInt64(std::string_view text, int64_t& out) {
  text = trimmed(text);
  // from_chars accepts a minus but no plus, so a leading plus is removed first.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  // Text left over means failure, though out may be written by then: "12x" stores 12 and returns
  // false.
  return !text.empty() && ec == std::errc() && ptr == end;
}

bool parseDouble(std::string_view text, double& out) {
  text = trimmed(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  const char* end = text.data() + text.size();
  auto [ptr, ec] = floatFromChars(text.data(), end, out);
  return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(out);
}

bool parseVec3(std::string_view text, Vec3& out) {
  double parts[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    const size_t comma = text.find(',');
    const bool last = i == 2;
    // The first two parts need a comma after them and the third must have none: "1,2" fails at the
    // second part, "1,2,3,4" at the third.
    if (last != (comma == std::string_view::npos)) {
      return false;
    }
    // Past a float's range the part would become infinity, and the object with it.
    if (!parseDouble(last ? text : text.substr(0, comma), parts[i]) ||
        std::abs(parts[i]) > std::numeric_limits<float>::max()) {
      return false;
    }
    if (!last) {
      text.remove_prefix(comma + 1);
    }
  }
  // Written only after all three parts passed, so a failure leaves out unchanged.
  out = Vec3(static_cast<float>(parts[0]), static_cast<float>(parts[1]),
             static_cast<float>(parts[2]));
  return true;
}

}  // namespace bd::detail
