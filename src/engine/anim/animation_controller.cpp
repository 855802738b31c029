/*
 * Stores animation parameters in one map per kind and offers them to game code, scripts and logs.
 * Setters create a parameter on first use, and getters read a missing one as its zero value
 * without creating it. A trigger keeps a pending flag, which taking or resetting clears, beside a
 * count that only grows. The kinds do not share a namespace, so one name can exist in several
 * maps.
 */
#include "engine/anim/animation_controller.h"

#include "engine/core/number_format.h"
#include "engine/core/type_builder.h"

namespace bd::anim {

void AnimationController::describe(TypeBuilder<AnimationController>& type) {
  type.computed("parameters", FieldKind::Plain,
                [](AnimationController& controller) { return controller.describe(); });
  // `param.NAME` in a script; a parameter never set reads as nothing set yet (false).
  type.info().extraMember = [](Component& c, std::string_view member) -> std::optional<Value> {
    constexpr std::string_view kPrefix = "param.";
    if (!member.starts_with(kPrefix)) {
      return std::nullopt;
    }
    // The prefix is cut off before the lookup, so "param.hor" asks for "hor".
    const auto& controller = static_cast<AnimationController&>(c);
    return controller.parameter(member.substr(kPrefix.size())).value_or(Value(false));
  };
}

namespace {

// The maps compare with std::less<>, so a string_view is looked up directly and a std::string is
// built only for a new name.
template <class Map, class V>
void put(Map& map, std::string_view name, V value) {
  auto found = map.find(name);
  if (found == map.end()) {
    map.emplace(std::string(name), value);
  } else {
    found->second = value;
  }
}

template <class Map>
auto read(const Map& map, std::string_view name) -> typename Map::mapped_type {
  // Uses find rather than operator[], which would add the missing name and make it appear in
  // describe().
  auto found = map.find(name);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace

void AnimationController::setBool(std::string_view name, bool value) {
  put(bools_, name, value);
}

void AnimationController::setFloat(std::string_view name, float value) {
  put(floats_, name, value);
}

void AnimationController::setInteger(std::string_view name, int value) {
  put(integers_, name, value);
}

void AnimationController::setTrigger(std::string_view name) {
  auto found = triggers_.find(name);
  if (found == triggers_.end()) {
    found = triggers_.emplace(std::string(name), Trigger{}).first;
  }
  // Requests do not queue: two sets before a take leave one pending reaction and a count of 2.
  found->second.set = true;
  ++found->second.count;
}

void AnimationController::resetTrigger(std::string_view name) {
  // A name never set is left absent, and the count of a known trigger is kept.
  if (auto found = triggers_.find(name); found != triggers_.end()) {
    found->second.set = false;
  }
}

bool AnimationController::getBool(std::string_view name) const {
  return read(bools_, name);
}

float AnimationController::getFloat(std::string_view name) const {
  return read(floats_, name);
}

int AnimationController::getInteger(std::string_view name) const {
  return read(integers_, name);
}

bool AnimationController::triggerSet(std::string_view name) const {
  return read(triggers_, name).set;
}

bool AnimationController::takeTrigger(std::string_view name) {
  auto found = triggers_.find(name);
  if (found == triggers_.end() || !found->second.set) {
    return false;
  }
  found->second.set = false;
  return true;
}

int AnimationController::triggerCount(std::string_view name) const {
  return read(triggers_, name).count;
}

std::string AnimationController::describe() const {
  // The keys are views into the four maps' own strings, valid because nothing changes those maps
  // during the call. A name held by several kinds is listed once, with the value of the last kind
  // written below.
  std::map<std::string_view, std::string> all;
  for (const auto& [name, value] : bools_) {
    all[name] = value ? "true" : "false";
  }
  for (const auto& [name, value] : floats_) {
    all[name] = formatFloat(value);
  }
  for (const auto& [name, value] : integers_) {
    all[name] = std::to_string(value);
  }
  for (const auto& [name, trigger] : triggers_) {
    all[name] = std::to_string(trigger.count);
  }
  std::string text;
  for (const auto& [name, value] : all) {
    if (!text.empty()) {
      text += ' ';
    }
    text.append(name).append("=").append(value);
  }
  return text;
}

// Kinds are tried in a fixed order, so for a name held by several the bool wins, then the float,
// the integer and the trigger. Reading a trigger here does not take it.
std::optional<Value> AnimationController::parameter(std::string_view name) const {
  if (auto found = bools_.find(name); found != bools_.end()) {
    return Value(found->second);
  }
  if (auto found = floats_.find(name); found != floats_.end()) {
    return Value(found->second);
  }
  if (auto found = integers_.find(name); found != integers_.end()) {
    return Value(static_cast<int64_t>(found->second));
  }
  if (auto found = triggers_.find(name); found != triggers_.end()) {
    return Value(found->second.set);
  }
  return std::nullopt;
}

}  // namespace bd::anim
