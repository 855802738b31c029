#pragma once

namespace bd {
class TypeRegistry;
}

namespace bd::ui {

// Registers the widgets under their names, so scripts can address them like any component.
void describeUiTypes(TypeRegistry& types);

}  // namespace bd::ui
