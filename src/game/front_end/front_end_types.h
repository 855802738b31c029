/*
 * Declares the registration of the menu components, forward declaring TypeRegistry to stay light.
 */
#pragma once

namespace bd {
class TypeRegistry;
}

namespace bd::game {
void describeFrontEndTypes(TypeRegistry& types);
}
