/*
 * Declares the one function that registers the on-foot component types.
 */
#pragma once

namespace bd {
class TypeRegistry;
}

namespace bd::game {
void describeOnFootTypes(TypeRegistry& types);
}
