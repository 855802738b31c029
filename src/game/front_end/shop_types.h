/*
 * Declares the shop's registration call, for which a forward-declared TypeRegistry is enough.
 */
#pragma once

namespace bd {
class TypeRegistry;
}

namespace bd::game {
void describeShopTypes(TypeRegistry& types);
}
