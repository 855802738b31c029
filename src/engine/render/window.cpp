/*
 * Brings up SDL video, a window and a GL context as one unit that lives and dies with a Window
 * object. Opening runs in stages, each relying on the one before, and a stage that fails writes
 * its message, undoes the earlier stages in reverse and returns null. The size and refresh queries
 * ask SDL afresh on each call, so they follow resizes and moves between displays.
 */
#include "engine/render/window.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/render/gl_platform.h"

namespace bd::render {
namespace {

constexpr int kUnknownRefreshHz = 60;
constexpr int kSmallestSide = 64;

Uint32 windowFlags(const WindowOptions& options) {
  // High DPI is what lets width() and pointsWide() differ: at a pixel ratio of 2, a window 1280
  // units wide has 2560 pixels to draw.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  }
  return flags;
}

// SDL falls back to drivers that draw nowhere when there is no display. A game window there
// would run unseen, so they count as no display unless SDL_VIDEODRIVER asks for them by name
// (as a scripted screenshot run may).
bool drawsNowhereUnasked() {
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const bool invisible = driver == "offscreen" || driver == "dummy";
  // With "dummy" running, an unset hint gives true and a hint of "dummy" gives false; "x11" gives
  // false whatever the hint.
  return invisible && (asked == nullptr || driver != asked);
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display to open a window on (SDL video: ") + SDL_GetError() + ")";
    return nullptr;
  }
  if (drawsNowhereUnasked()) {
    // Built before the subsystem quits, since SDL has no current driver to name afterwards.
    error = std::string(
                "no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY "
                "leads to one, and SDL offers only its '") +
            SDL_GetCurrentVideoDriver() +
            "' driver (set SDL_VIDEODRIVER=" + SDL_GetCurrentVideoDriver() +
            " to draw there anyway)";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // SDL reads GL attributes when it creates the window, so they must be set first.
  gl_platform::askForContext();
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       std::max(options.width, kSmallestSide),
                       std::max(options.height, kSmallestSide), windowFlags(options));
  if (window == nullptr) {
    error = std::string("cannot open an OpenGL window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // SDL also makes the new context current, which the swap interval set below needs.
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (context == nullptr) {
    error = "this display offers no " + std::string(gl_platform::contextName()) +
            " context: " + SDL_GetError();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  if (std::string problem = gl_platform::contextProblem(); !problem.empty()) {
    error = std::move(problem);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  const bool vsync = gl_platform::setSwapInterval(options.vsync);
  return std::make_unique<Window>(Made{}, window, context, vsync);
}

Window::Window(const Made&, SDL_Window* window, void* context, bool vsync)
    : window_(window), context_(context), vsync_(vsync) {}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::width() const {
  int w = 0;
  SDL_GL_GetDrawableSize(window_, &w, nullptr);
  return w;
}

int Window::height() const {
  int h = 0;
  SDL_GL_GetDrawableSize(window_, nullptr, &h);
  return h;
}

int Window::pointsWide() const {
  int w = 0;
  SDL_GetWindowSize(window_, &w, nullptr);
  return w;
}

void Window::swap() {
  SDL_GL_SwapWindow(window_);
}

int Window::displayRefreshHz() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // The order matters: mode holds nothing until SDL fills it, so its rate is read last. SDL gives
  // a rate of 0 for unspecified.
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
    return kUnknownRefreshHz;
  }
  return mode.refresh_rate;
}

}  // namespace bd::render
