#pragma once

namespace bd {
class TypeRegistry;
}

namespace bd::adnet {
// Registers the stand-in network's overlay, so that scripts reach it as "AdOverlay".
void describeAdnetTypes(TypeRegistry& types);
}  // namespace bd::adnet
