/*
 * Declares the ad components' registration, needing only a forward-declared registry.
 */
#pragma once

namespace bd {
class TypeRegistry;
}

namespace bd::game {
void describeAdsTypes(TypeRegistry& types);
}
