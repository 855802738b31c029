#include "app/window_loop.h"

#include <spdlog/spdlog.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/frame_loop.h"
#include "app/frame_pacer.h"
#include "app/frame_rate_counter.h"
#include "app/interface_font.h"
#include "app/page_report.h"
#include "app/scene_scale.h"
#include "app/script_run.h"
#include "app/start_up_log.h"
#include "engine/audio/audio_system.h"
#include "engine/automation/script_driver.h"
#include "engine/input/sdl_input.h"
#include "engine/net/link_opener.h"
#include "engine/prefs/storage_sync.h"
#include "engine/render/gl_api.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/ui_renderer.h"
#include "engine/render/window.h"
#include "engine/runtime/engine.h"
#include "engine/settings/settings.h"
#include "engine/ui/held_button_keys.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace bd::app {

namespace {

using Clock = std::chrono::steady_clock;

float millisecondsSince(Clock::time_point began) {
  return std::chrono::duration<float, std::milli>(Clock::now() - began).count();
}

// Everything that draws a frame of the game into the window.
struct Display {
  std::unique_ptr<render::Window> window;
  std::unique_ptr<render::Renderer> renderer;
  std::unique_ptr<render::UiRenderer> interface;
  std::unique_ptr<SceneScale> scale;
  bool showFps = false;
  float fps = 0.0f;
  bool pictureShown = false;

  // A backdrop first when the scene has one, then the scene through its cameras, then the
  // interface over it.
  void draw(Engine& engine) {
    const int w = window->width();
    const int h = window->height();
    engine.setScreenSize(w, h);
    if (interface) {
      glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      interface->drawBehindScene(engine.scene(), w, h);
    }
    renderer->setClearsFrame(!interface);
    renderer->setScale(scale->next(w, h, window->pointsWide()));
    renderer->renderScene(engine.scene(), w, h);
    // A driver that draws on the processor can draw the scene while the interface is laid out.
    glFlush();
    if (interface) {
      interface->draw(engine.scene(), engine.ui(), w, h);
      if (showFps) {
        interface->drawCornerText(std::to_string(static_cast<int>(fps + 0.5f)) + " fps", w, h);
      }
      if (const std::string problem = prefs::storageProblem(); !problem.empty()) {
        interface->drawNoticeLine(problem, w, h);
      }
    }
  }

  // The work that can wait until a frame is on the screen: the sound device is opened beside
  // the second frame and joins after it, and sprites not shown yet are painted a few at a time.
  void afterShowing(Engine& engine) {
    if (!pictureShown) {
      startUpStep("first picture");
      pictureShown = true;
    }
    engine.audio().frameShown();
    if (interface) {
      interface->paintSpritesAhead();
    }
  }
};

// Where the window's size was asked for, so that a size the display refuses can be changed.
std::string sizeSource(const AppOptions& options) {
  // Each side is traced on its own, since one may come from the command line and the other from
  // the settings: with only --width given, the answer is "--width and window.height in the
  // settings".
  if (options.width.has_value() && options.height.has_value()) {
    return "--width and --height";
  }
  if (!options.width.has_value() && !options.height.has_value()) {
    return "window.width and window.height in the settings";
  }
  return options.width.has_value() ? "--width and window.height in the settings"
                                   : "window.width in the settings and --height";
}

std::optional<Display> openDisplay(const AppOptions& options, const Settings& settings,
                                   const DesktopSettings& desktop, Engine& engine) {
  render::WindowOptions wanted;
  wanted.width = engine.screenWidth();
  wanted.height = engine.screenHeight();
  wanted.fullscreen = options.fullscreen || desktop.fullscreen;
  wanted.vsync = desktop.vsync;
  std::string error;
  Display display;
  display.window = render::Window::open(wanted, error);
  if (!display.window) {
    std::cerr << "blockdrive cannot open a window (" << wanted.width << "x" << wanted.height
              << ", from " << sizeSource(options) << "): " << error
              << "\nTo play without one: blockdrive --headless --script FILE\n";
    return std::nullopt;
  }
  startUpStep("window open");
  display.renderer = render::Renderer::create(error);
  if (!display.renderer) {
    std::cerr << "blockdrive cannot draw in this window: " << error << "\n";
    return std::nullopt;
  }
  startUpStep("renderer ready");
  // A font that cannot be used is told about where it is found; the interface is drawn anyway.
  display.interface =
      render::UiRenderer::create(chooseInterfaceFont(settings), engine.sprites(), error);
  if (!display.interface) {
    spdlog::error("the interface cannot be drawn: {}", error);
  }
  startUpStep("interface ready");
  display.showFps = options.showFps || desktop.showFps;
  display.scale = std::make_unique<SceneScale>(desktop.renderScale,
                                               display.window->displayRefreshHz(), inBrowser());
  return display;
}

// An entry that does not parse is named in a warning and skipped, so one mistake in the settings
// does not cost the player the other keys.
ui::HeldButtonKeys heldButtonsOf(const input::InputBindings& bindings) {
  std::vector<ui::KeyHold> holds;
  for (const std::string& text : bindings.heldButtons) {
    if (std::optional<ui::KeyHold> hold = ui::KeyHold::parse(text)) {
      holds.push_back(*hold);
    } else {
      spdlog::warn("input.held_buttons: '{}' is not \"key:Type.Operation\" and is left out", text);
    }
  }
  return ui::HeldButtonKeys(std::move(holds));
}

void holdButtons(Engine& engine, ui::HeldButtonKeys& held,
                 const std::vector<input::KeyChange>& changes) {
  // Changes are passed on in the order given, so a key pressed and released within one frame still
  // gives both a down and an up.
  for (const input::KeyChange& change : changes) {
    if (change.down) {
      held.keyDown(engine.scene(), engine.ui(), change.key);
    } else {
      held.keyUp(engine.ui(), change.key);
    }
  }
}

// Free play's state, on the heap with whatever owns the engine: in the browser the frames go on
// after the call that started them has returned.
struct FreePlay {
  FreePlay(Engine& playing, Display shown, const input::InputBindings& bound,
           std::shared_ptr<const void> keep)
      : engine(playing),
        display(std::move(shown)),
        bindings(bound),
        events(engine.input(), bindings),
        heldButtons(heldButtonsOf(bindings)),
        pacer(display.window->displayRefreshHz(), display.window->vsyncOn()),
        report(),
        owner(std::move(keep)) {}

  // False once the game is to stop.
  bool frame() {
    if (engine.quitRequested()) {
      return false;
    }
    const float delta = pacer.nextFrame();
    const Clock::time_point began = Clock::now();
    const input::WindowRequests asked =
        events.poll(display.window->width(), display.window->height());
    if (asked.quit) {
      return false;
    }
    display.showFps = display.showFps != asked.toggleFps;
    // A window the player has just resized is laid out and hit at its new size in this frame.
    engine.setScreenSize(display.window->width(), display.window->height());
    events.update(delta);
    holdButtons(engine, heldButtons, asked.keys);
    if (asked.pause) {
      ui::clickFirstBound(engine.scene(), engine.ui(), bindings.pauseOperations);
    }
    engine.runFrame(delta);
    display.fps = pacer.framesPerSecond();
    display.draw(engine);
    display.window->swap();
    // The automatic scale judges the time a frame takes to make. The page's frames are drawn
    // after this returns, so there it is the time between them, which its pace caps.
    display.scale->frameTook(inBrowser() ? delta * 1000.0f : millisecondsSince(began));
    display.afterShowing(engine);
    report.afterFrame(engine);
    return true;
  }

  Engine& engine;
  Display display;
  input::InputBindings bindings;
  input::SdlInput events;
  ui::HeldButtonKeys heldButtons;
  FramePacer pacer;
  PageReport report;
  std::shared_ptr<const void> owner;
};

int playFreely(Engine& engine, Display display, const input::InputBindings& bindings,
               std::shared_ptr<const void> owner) {
  auto play = std::make_shared<FreePlay>(engine, std::move(display), bindings, std::move(owner));
  engine.start();
  runFrames([play] { return play->frame(); });
  return 0;
}

int playScriptInWindow(const AppOptions& options, Engine& engine, Display& display,
                       const input::InputBindings& bindings) {
  input::SdlInput events(engine.input(), bindings);
  // Game time is fixed in a script, but the overlay tells how fast the frames really come.
  FrameRateCounter rate;
  automation::DriverOptions driver;
  driver.frameTime = static_cast<float>(options.dt);
  driver.frame = [&] {
    // The window stays responsive, but the script alone plays the game.
    const Clock::time_point began = Clock::now();
    if (events.poll(display.window->width(), display.window->height()).quit) {
      engine.quit();
    }
    engine.runFrame(driver.frameTime);
    display.draw(engine);
    display.window->swap();
    display.scale->frameTook(millisecondsSince(began));
    rate.frameShown();
    display.fps = rate.framesPerSecond();
    display.afterShowing(engine);
  };
  driver.screenshot = [&](const std::string& file) {
    display.draw(engine);
    std::string error;
    if (!render::writeScreenshot(file, display.window->width(), display.window->height(), error)) {
      spdlog::error("screenshot {}: {}", file, error);
      return false;
    }
    return true;
  };
  return playScriptFile(*options.script, engine, driver);
}

}  // namespace

int runInWindow(const AppOptions& options, const Settings& settings, const DesktopSettings& desktop,
                Engine& engine, std::shared_ptr<const void> owner) {
  std::optional<Display> display = openDisplay(options, settings, desktop, engine);
  if (!display.has_value()) {
    return 1;
  }
  if (!options.script.has_value()) {
    engine.system<net::Links>().openOnDesktop();  // a scripted run only records links
  }
  const input::InputBindings& bindings = desktop.bindings;
  if (options.script.has_value()) {
    return playScriptInWindow(options, engine, *display, bindings);
  }
  return playFreely(engine, std::move(*display), bindings, std::move(owner));
}

}  // namespace bd::app
