#pragma once

namespace bd {
class TypeRegistry;
}

namespace bd::game {

// The localisation and rate prompt components, under their names.
void describeLangAndRateTypes(TypeRegistry& types);

}  // namespace bd::game
