#pragma once

// What the window benchmarks draw with: a window of the given size without vsync, its renderer,
// and the interface's renderer once the engine's sprites are there.
#include <memory>
#include <string>

#include "engine/render/font_finder.h"
#include "engine/render/renderer.h"
#include "engine/render/ui_renderer.h"
#include "engine/render/window.h"
#include "engine/runtime/engine.h"

namespace bd::bench {

struct WindowStage {
  std::unique_ptr<render::Window> window;
  std::unique_ptr<render::Renderer> renderer;
  std::unique_ptr<render::UiRenderer> interface;
  std::string error;

  WindowStage(int width, int height) {
    render::WindowOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;  // measure the work, not the display's pace
    window = render::Window::open(options, error);
    if (window) {
      renderer = render::Renderer::create(error);
    }
  }
  // The interface draws the sprites the engine was given, so it comes after the engine.
  bool showInterfaceOf(const Engine& engine) {
    interface = render::UiRenderer::create(render::findFont(""), engine.sprites(), error);
    return interface != nullptr;
  }
};

}  // namespace bd::bench
