/*
 * Declares the call that registers the render component types.
 */
#pragma once

namespace bd {
class TypeRegistry;
}

namespace bd::render {

void describeRenderTypes(TypeRegistry& types);

}  // namespace bd::render
