/*
 * Declares the registration of the mission components against a forward-declared TypeRegistry.
 */
#pragma once

namespace bd {
class TypeRegistry;
}

namespace bd::game {
void describeMissionsTypes(TypeRegistry& types);
}
