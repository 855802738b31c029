/*
 * Turns a Value into display text by visiting it with TextOf, which has one overload for each
 * alternative.
 */
#include "engine/core/value.h"

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/number_format.h"

namespace bd {

namespace {

struct TextOf {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(bool v) const { return v ? "true" : "false"; }
  std::string operator()(int64_t v) const { return std::to_string(v); }
  std::string operator()(float v) const { return formatFloat(v); }
  std::string operator()(double v) const { return formatNumber(v); }
  std::string operator()(const std::string& v) const { return v; }
  std::string operator()(Vec3 v) const {
    return "(" + formatFloat(v.x) + ", " + formatFloat(v.y) + ", " + formatFloat(v.z) + ")";
  }
  // Pointers need their own overloads: without this one a GameObject* would convert to bool and
  // print as "true".
  std::string operator()(GameObject* o) const { return o != nullptr ? o->name() : "null"; }
  // The text names the owning object, not the component's class.
  std::string operator()(Component* c) const {
    return c != nullptr ? c->gameObject().name() : "null";
  }
};

}  // namespace

std::string toText(const Value& value) {
  return std::visit(TextOf{}, value);
}

}  // namespace bd
