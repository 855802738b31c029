/*
 * Declares the HUD's registration call, for which a forward-declared TypeRegistry is enough.
 */
#pragma once

namespace bd {
class TypeRegistry;
}

namespace bd::game {
void describeHudTypes(TypeRegistry& types);
}
