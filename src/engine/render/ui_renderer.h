#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/render/font_finder.h"
#include "engine/render/font_set.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/ui_gl.h"
#include "engine/render/ui_quads.h"

namespace bd {
class Scene;
}
namespace bd::ui {
class UiSystem;
class Widget;
}  // namespace bd::ui

namespace bd::render {

// Draws the interface over whatever is already in the frame: every enabled canvas on an active
// object, lowest sort order first, each with its visible widgets in scene order, then the list of
// an open dropdown over all of it. Needs the window's GL context current while it is made, used
// and destroyed.
class UiRenderer {
 public:
  // Null and a message when the interface shader does not build. A font that is missing or
  // unusable does not stop it: the renderer is made and draws everything but text, and `error`
  // says why and which package to install. The sprites are laid out from `sprites` now and
  // painted when first drawn or painted ahead; recipes added later are not seen.
  static std::unique_ptr<UiRenderer> create(const std::filesystem::path& fontFile,
                                            const SpriteRecipes& sprites, std::string& error);

  class Key {
    Key() = default;
    friend class UiRenderer;
  };
  explicit UiRenderer(Key) {}
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // The canvases over the scene (`draw`) and the ones behind it (`drawBehindScene`, before the
  // scene's cameras draw).
  void draw(const Scene& scene, const ui::UiSystem& ui, int width, int height);
  void drawBehindScene(const Scene& scene, int width, int height);
  // A line of text in the bottom left corner, over everything: the frame-rate counter.
  void drawCornerText(const std::string& text, int width, int height);
  // A line along the bottom of the screen, over everything, sized by the screen's height: what the
  // player must know about the session (the browser refusing to keep the saved game).
  void drawNoticeLine(const std::string& text, int width, int height);
  bool hasFont() const { return fonts_ != nullptr; }
  // Paints a few of the sprites not drawn yet, so that a later scene's first frame finds them
  // made: work for the time after a frame is shown. True while some still wait.
  bool paintSpritesAhead();

  struct FrameStats {
    size_t widgets = 0;
    size_t vertices = 0;
    int drawCalls = 0;
    double pixels = 0;  // the area of every triangle sent, overlaps counted each time
  };
  const FrameStats& lastFrame() const { return stats_; }

 private:
  bool makeBuffers(const SpriteRecipes& sprites);
  void drawCanvases(const Scene& scene, const ui::Dropdown* openList, bool behindScene, int width,
                    int height);
  // The quads of the canvases, their sprites painted and letters baked, not yet drawn.
  void layOutCanvases(const Scene& scene, const ui::Dropdown* openList, bool behindScene, int width,
                      int height);
  void submit(int width, int height);
  void sendPaintedSprites();
  void tellOfCutText(const ui::Widget* widget);
  GLuint glyphTexture(const GlyphAtlas* atlas);
  void drawSegment(const UiSegment& segment);

  // One of the interface's shaders, with where its screen size goes.
  struct Program {
    std::unique_ptr<GlProgram> program;
    GLint screenSizeAt = -1;
  };
  const Program& programFor(UiSource source) const {
    return programs_[static_cast<size_t>(source)];
  }

  SpriteAtlas sprites_;
  std::unique_ptr<FontSet> fonts_;
  UiQuads quads_;
  FrameStats stats_;
  std::array<Program, 4> programs_;  // by UiSource
  UiGlName vertexArray_;
  UiGlName vertexBuffer_;
  UiGlName spriteTexture_;
  UiGlName noGlyphs_;
  std::map<const GlyphAtlas*, UiGlName> glyphTextures_;
  bool toldOfCutText_ = false;
};

}  // namespace bd::render
