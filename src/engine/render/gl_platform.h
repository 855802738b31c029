#pragma once

#include <string>
#include <string_view>

// What differs between the desktop's OpenGL 3.3 core and the browser's OpenGL ES 3.0 (WebGL2);
// CMake builds one of gl_platform_desktop.cpp and gl_platform_web.cpp.
namespace bd::render::gl_platform {

// The lines every shader of this target starts with: the language version, and in the browser
// the precision qualifiers OpenGL ES requires.
std::string_view shaderHeader();
// Sets SDL's attributes for this target's context; before the window is made.
void askForContext();
// Empty when the current context can run the renderer, else why it cannot.
std::string contextProblem();
// True when frames keep in step with the display without pacing by hand; `vsync` asks for it.
bool setSwapInterval(bool vsync);
// The context this target needs, for messages.
std::string_view contextName();

}  // namespace bd::render::gl_platform
