/*
 * Declares the registration of the animation components with a type registry.
 */
#pragma once

namespace bd {
class TypeRegistry;
}

namespace bd::anim {

void describeAnimTypes(TypeRegistry& types);

}  // namespace bd::anim
