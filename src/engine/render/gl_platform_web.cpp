#include <SDL.h>

#include "engine/render/gl_platform.h"

namespace bd::render::gl_platform {

// OpenGL ES leaves the fragment stage without a default float precision; high precision keeps
// the fog and lighting maths as on the desktop.
std::string_view shaderHeader() {
  return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

void askForContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

// The page is built for WebGL2 only, so a context that was made is one the renderer can use.
std::string contextProblem() {
  return {};
}

// The browser draws on its animation frames, which keep in step with the display, so no frame
// is ever paced by hand (a wait there would hold up the whole page).
bool setSwapInterval(bool) {
  return true;
}

std::string_view contextName() {
  return "WebGL2 (OpenGL ES 3.0)";
}

}  // namespace bd::render::gl_platform
