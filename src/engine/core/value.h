#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/math/math.h"

namespace bd {

class GameObject;
class Component;

// A value read from a component field or a scene object, as the script driver and the scene code
// see it.
using Value = std::variant<std::monostate, bool, int64_t, float, double, std::string, Vec3,
                           GameObject*, Component*>;

// The text a value prints as: numbers in shortest round-trip form, vectors as "(x, y, z)",
// objects and components by their object's name, nothing as "null".
std::string toText(const Value& value);

inline bool isNull(const Value& value) {
  return std::holds_alternative<std::monostate>(value) ||
         (std::holds_alternative<GameObject*>(value) && std::get<GameObject*>(value) == nullptr) ||
         (std::holds_alternative<Component*>(value) && std::get<Component*>(value) == nullptr);
}

}  // namespace bd
