/*
 * Declares the call that registers the state classes by name.
 */
#pragma once

namespace bd {
class TypeRegistry;
}

namespace bd::game {
void describeStateTypes(TypeRegistry& types);
}
