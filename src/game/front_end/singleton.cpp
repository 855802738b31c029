/*
 * Supplies the non-template steps Singleton uses to name a made object and to keep one across
 * loads.
 */
#include "game/front_end/singleton.h"

#include "engine/core/registry.h"
#include "engine/runtime/engine.h"

namespace bd::game::singleton_support {

std::string objectNameFor(const Scene& scene, std::type_index type) {
  const TypeInfo* info = scene.engine().types().find(type);
  // An unregistered type falls back to its implementation-defined RTTI name.
  return info != nullptr ? info->name : std::string(type.name());
}

void keepForTheRun(GameObject& object) {
  object.setParent(nullptr);
  object.scene().keepAcrossLoads(object);
}

}  // namespace bd::game::singleton_support
