#pragma once

#include "engine/render/gl_api.h"

namespace bd::render {

// An empty picture of eight bits a channel, clamped at its edges and filtered when magnified:
// what a pass draws into for another to read. `minFilter` says how it is read when smaller.
// Needs a current context; leaves no texture bound.
GLuint makeTargetTexture(int width, int height, GLint minFilter);

}  // namespace bd::render
