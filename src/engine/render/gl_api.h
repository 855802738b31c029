#pragma once

// The OpenGL entry points the renderer draws with: OpenGL 3.3 core through epoxy's loader on the
// desktop, OpenGL ES 3.0 (WebGL2) in the browser. Every GL call the renderer makes exists in
// both; what else differs lives in gl_platform.h.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif
