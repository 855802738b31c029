#include "engine/core/value.h"

#include <charconv>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace bd {

namespace {

// Shortest text that reads back as the same number; whole numbers print without a point.
template <class F>
std::string shortest(F v) {
  if (v == 0) {
    return "0";  // also for -0
  }
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

struct TextOf {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(bool v) const { return v ? "true" : "false"; }
  std::string operator()(int64_t v) const { return std::to_string(v); }
  std::string operator()(float v) const { return shortest(v); }
  std::string operator()(double v) const { return shortest(v); }
  std::string operator()(const std::string& v) const { return v; }
  std::string operator()(Vec3 v) const {
    return "(" + shortest(v.x) + ", " + shortest(v.y) + ", " +
           shortest(v.z) + ")";
  }
  std::string operator()(GameObject* o) const { return o != nullptr ? o->name() : "null"; }
  std::string operator()(Component* c) const {
    return c != nullptr ? c->gameObject().name() : "null";
  }
};

}  // namespace

std::string toText(const Value& value) { return std::visit(TextOf{}, value); }

}  // namespace bd
