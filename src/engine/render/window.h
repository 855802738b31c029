#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace bd::render {

struct WindowOptions {
  int width = 1280, height = 720;
  bool fullscreen = false;  // the desktop's resolution, without a mode change
  bool vsync = true;
  std::string title = "blockdrive";
};

// An SDL window with the target's GL context (OpenGL 3.3 core on the desktop, loaded by epoxy;
// WebGL2 in the browser), current on the thread that opened it.
class Window {
  struct Made {};  // only open() makes one

 public:
  // Null and a message when there is no display or no such context.
  static std::unique_ptr<Window> open(const WindowOptions& options, std::string& error);
  Window(const Made&, SDL_Window* window, void* context, bool vsync);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return window_; }
  // The drawable size in pixels, which on a high-density screen exceeds the window's size.
  int width() const;
  int height() const;
  // The window's width in the desktop's (or the page's CSS) units: the drawable width over the
  // screen's pixel ratio.
  int pointsWide() const;
  void swap();
  // False when vsync was not asked for or the driver refused a swap interval.
  bool vsyncOn() const { return vsync_; }
  // The refresh rate of the display the window is on; 60 when unknown.
  int displayRefreshHz() const;

 private:
  SDL_Window* window_;
  void* context_;  // SDL_GLContext
  bool vsync_;
};

}  // namespace bd::render
