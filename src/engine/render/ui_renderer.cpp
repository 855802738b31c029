/*
 * Draws the interface's canvases, and single lines of text over them, with GL. A frame is laid out
 * first: a painter walks the widgets in order and fills `quads_`, and submit() then sends fresh
 * sprite pixels and the vertices and draws segment by segment. Every drawing path shares `quads_`,
 * so each clears it before filling it. Letters reach their textures only while a segment is being
 * drawn. The GL context has to be current for construction, drawing and destruction.
 */
#include "engine/render/ui_renderer.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/render/font_layout.h"
#include "engine/render/ui_draw_order.h"
#include "engine/render/ui_widget_painter.h"
#include "engine/ui/ui_system.h"

namespace bd::render {

namespace {

// About two of the city's buttons, a millisecond or so of painting after a frame; a backdrop is
// painted whole when its turn comes.
constexpr size_t kPixelsPaintedAhead = 2 * 128 * 128;

// GL's delete calls take a count and a pointer, while UiGlName frees through a function of one
// name; these two adapt them.
void freeVertexArray(GLuint name) {
  glDeleteVertexArrays(1, &name);
}
void freeBuffer(GLuint name) {
  glDeleteBuffers(1, &name);
}

// The offset is passed as a pointer because GL reads it as a distance into the buffer bound to
// GL_ARRAY_BUFFER. Both the vertex array and that buffer must be bound before this is called.
void floatAttribute(GLuint index, int components, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offset));
}

// With no font file named, `reason` is not used, since no load was tried.
std::string noFontMessage(const std::filesystem::path& fontFile, const std::string& reason) {
  const std::string why = fontFile.empty() ? "no font was found for the interface's text" : reason;
  return why + "; install the package " + kFontPackage +
         " (or set ui.font to a TrueType file). The game goes on without text.";
}

// What the 3D pass may have left switched on, put back after the interface is drawn.
class SavedState {
 public:
  // Covers these four switches only; the viewport and the blend function stay as submit() sets
  // them.
  SavedState()
      : depth_(glIsEnabled(GL_DEPTH_TEST) == GL_TRUE),
        cull_(glIsEnabled(GL_CULL_FACE) == GL_TRUE),
        blend_(glIsEnabled(GL_BLEND) == GL_TRUE),
        scissor_(glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE) {}
  ~SavedState() {
    restore(GL_DEPTH_TEST, depth_);
    restore(GL_CULL_FACE, cull_);
    restore(GL_BLEND, blend_);
    restore(GL_SCISSOR_TEST, scissor_);
  }
  // A copy would put the switches back a second time, at the end of its own life.
  SavedState(const SavedState&) = delete;
  SavedState& operator=(const SavedState&) = delete;

 private:
  static void restore(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
  }
  bool depth_;
  bool cull_;
  bool blend_;
  bool scissor_;
};

// What a software renderer shades: the area of every triangle, in pixels.
double areaOf(const std::vector<UiVertex>& vertices) {
  double area = 0;
  // Half the cross product of two sides. A quad of 100 by 50 counts as two triangles of 2500, and
  // overlapping quads count each time. Written as i + 2 so that an empty list cannot wrap below
  // zero.
  for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
    const Vec2 a = vertices[i + 1].position - vertices[i].position;
    const Vec2 b = vertices[i + 2].position - vertices[i].position;
    area += std::abs(static_cast<double>(a.x * b.y - a.y * b.x)) * 0.5;
  }
  return area;
}

// Where the stretch of quads from `from` that read from the same source as it ends, before `end`.
size_t endOfSameSource(const std::vector<UiVertex>& vertices, size_t from, size_t end) {
  // The vertices quad() adds at a time. `from` must be the first of a quad; the result then lies
  // past `from`, so the loop in drawSegment() always moves on.
  constexpr size_t kQuad = 6;
  const UiSource source = sourceOfQuad(vertices[from]);
  size_t at = from + kQuad;
  while (at < end && sourceOfQuad(vertices[at]) == source) {
    at += kQuad;
  }
  return std::min(at, end);
}

}  // namespace

// Returns null with `error` set when a shader or the buffers fail. A missing font is no failure:
// the renderer is returned and `error` still holds the message, so callers must judge by the
// pointer and not by the string.
std::unique_ptr<UiRenderer> UiRenderer::create(const std::filesystem::path& fontFile,
                                               const SpriteRecipes& sprites, std::string& error) {
  auto renderer = std::make_unique<UiRenderer>(Key{});
  for (const UiSource source :
       {UiSource::Sprites, UiSource::FilledSprites, UiSource::Glyphs, UiSource::Flat}) {
    // The source's enum value is the index, so `programs_` needs a place for each value of
    // UiSource.
    Program& program = renderer->programs_[static_cast<size_t>(source)];
    program.program = buildUiProgram(source, error);
    if (!program.program) {
      return nullptr;
    }
  }
  if (!renderer->makeBuffers(sprites)) {
    // makeBuffers() reports only true or false, so the reason is filled in here.
    if (error.empty()) {
      error = "the interface's vertex buffers could not be made";
    }
    return nullptr;
  }
  std::string fontError;
  if (!fontFile.empty()) {
    renderer->fonts_ = FontSet::load(fontFile, fontError);
  }
  if (!renderer->fonts_) {
    error = noFontMessage(fontFile, fontError);
    spdlog::warn("{}", error);
  }
  return renderer;
}

// Lays out the atlas first, because the sprite texture takes its size from it, then makes the
// vertex array and buffer and sets the uniforms that stay the same. The programs must already be
// built.
bool UiRenderer::makeBuffers(const SpriteRecipes& sprites) {
  sprites_ = SpriteAtlas::layOut(sprites);
  // Nothing is painted yet: each sprite is sent as it is painted.
  spriteTexture_ = uploadTexture(sprites_.width(), sprites_.height(), 4, nullptr);
  // One texel of zero alpha, bound for segments that have no glyph atlas.
  const unsigned char nothing = 0;
  noGlyphs_ = uploadTexture(1, 1, 1, &nothing);
  GLuint name = 0;
  glGenVertexArrays(1, &name);
  vertexArray_ = UiGlName(name, freeVertexArray);
  glGenBuffers(1, &name);
  vertexBuffer_ = UiGlName(name, freeBuffer);
  // The vertex array records the attributes set while it is bound, together with the buffer they
  // read from, so both are bound before the first of them.
  glBindVertexArray(vertexArray_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
  floatAttribute(0, 2, offsetof(UiVertex, position));
  floatAttribute(1, 2, offsetof(UiVertex, uv));
  floatAttribute(2, 4, offsetof(UiVertex, colour));
  floatAttribute(3, 2, offsetof(UiVertex, local));
  floatAttribute(4, 2, offsetof(UiVertex, fill));
  floatAttribute(5, 1, offsetof(UiVertex, source));
  glBindVertexArray(0);
  for (Program& program : programs_) {
    // glUniform1i acts on the program in use. The units, 0 for sprites and 1 for glyphs, must
    // match those that submit() and drawSegment() bind to.
    program.program->use();
    glUniform1i(program.program->uniform("sprites"), 0);
    glUniform1i(program.program->uniform("glyphs"), 1);
    program.screenSizeAt = program.program->uniform("screenSize");
  }
  glUseProgram(0);
  // GL names start at 1, so a zero here means that an object was not made.
  return vertexArray_.get() != 0 && vertexBuffer_.get() != 0 && spriteTexture_.get() != 0;
}

void UiRenderer::draw(const Scene& scene, const ui::UiSystem& ui, int width, int height) {
  drawCanvases(scene, ui.openDropdown(), false, width, height);
}

void UiRenderer::drawBehindScene(const Scene& scene, int width, int height) {
  // While sprites still wait to be painted, the ones over the scene are painted now too: a
  // texture changed after a draw that reads it makes a driver finish that draw first.
  if (sprites_.waitingCount() > 0) {
    // Laid out only for the painting it causes: drawCanvases() clears these quads at once, and the
    // sprites painted here go to the texture with the next submit() that has something to draw.
    layOutCanvases(scene, nullptr, false, width, height);
  }
  drawCanvases(scene, nullptr, true, width, height);
}

void UiRenderer::drawCanvases(const Scene& scene, const ui::Dropdown* openList, bool behindScene,
                              int width, int height) {
  layOutCanvases(scene, openList, behindScene, width, height);
  if (width > 0 && height > 0) {
    submit(width, height);
  }
}

void UiRenderer::layOutCanvases(const Scene& scene, const ui::Dropdown* openList, bool behindScene,
                                int width, int height) {
  // Cleared before the size is checked, so a window of no size leaves neither old quads nor old
  // figures behind.
  quads_.clear();
  stats_ = {};
  if (width <= 0 || height <= 0) {
    return;
  }
  UiWidgetPainter painter(sprites_, fonts_.get(), quads_, width, height);
  std::vector<ui::Widget*> widgets;
  for (const ui::Canvas* canvas : canvasesInDrawOrder(scene)) {
    if (canvas->behindScene != behindScene) {
      continue;
    }
    const std::vector<ui::Widget*> ofCanvas = widgetsInDrawOrder(*canvas);
    widgets.insert(widgets.end(), ofCanvas.begin(), ofCanvas.end());
  }
  // The painter is given the widgets of all the chosen canvases before the first is drawn, which
  // is why they are gathered into one list.
  painter.skipImagesOfButtons(widgets);
  for (const ui::Widget* widget : widgets) {
    painter.draw(*widget);
  }
  // Last, because depth testing is off and later triangles cover earlier ones.
  if (openList != nullptr) {
    painter.drawOpenList(*openList);
  }
  tellOfCutText(painter.cutTextOf());
  // The draw calls are missing here; drawSegment() adds them as they are made.
  stats_.widgets = widgets.size();
  stats_.vertices = quads_.vertices().size();
  stats_.pixels = areaOf(quads_.vertices());
}

// The flag stays set for the renderer's life, so a long text does not fill the log with a line
// every frame.
void UiRenderer::tellOfCutText(const ui::Widget* widget) {
  if (widget == nullptr || toldOfCutText_) {
    return;
  }
  spdlog::warn(
      "the text of {} is longer than the {} characters a text shows; the rest is not "
      "shown (said once)",
      widget->gameObject().name(), kMostLaidOutCharacters);
  toldOfCutText_ = true;
}

namespace {

// White text with a dark shadow below and to the right: readable over any widget or picture.
void drawOverAnything(UiWidgetPainter& painter, const std::string& text, const ui::Rect& box,
                      float size, ui::TextAlign align) {
  // At size 22 the shadow lies 1.76 pixels right and 1.76 down; y is negative because the screen's
  // y grows upwards. It is drawn first so that the white text covers it.
  const Vec2 shadow(size * 0.08f, -size * 0.08f);
  painter.drawText(text, {box.min + shadow, box.max + shadow}, size, align, {0, 0, 0, 0.85f});
  painter.drawText(text, box, size, align);
}

}  // namespace

// Replaces whatever is in `quads_`, so the canvases must have been submitted before. The box is a
// fixed 400 by 32 pixels near the bottom left, whatever the window's size. `stats_` is not reset,
// so the draw calls here add to those of the last layout.
void UiRenderer::drawCornerText(const std::string& text, int width, int height) {
  quads_.clear();
  UiWidgetPainter painter(sprites_, fonts_.get(), quads_, width, height);
  drawOverAnything(painter, text, {{12.0f, 8.0f}, {412.0f, 40.0f}}, 22.0f, ui::TextAlign::Left);
  submit(width, height);
}

void UiRenderer::drawNoticeLine(const std::string& text, int width, int height) {
  // Along the bottom edge, centred, where the scenes keep the middle free of controls.
  constexpr float kMargin = 0.005f;  // shares of the screen's height
  constexpr float kLineHeight = 0.035f;
  const float h = static_cast<float>(height);
  const float bottom = h * kMargin;
  quads_.clear();
  UiWidgetPainter painter(sprites_, fonts_.get(), quads_, width, height);
  // At a height of 1000 the line starts 5 pixels up, is 35 high and holds text of size 28.
  drawOverAnything(painter, text,
                   {{h * kMargin, bottom}, {width - h * kMargin, bottom + h * kLineHeight}},
                   h * kLineHeight * 0.8f, ui::TextAlign::Centre);
  submit(width, height);
}

// Makes an atlas's texture the first time it is asked for: looking up an unknown atlas adds an
// empty entry, whose name of 0 asks for the upload. Entries are keyed by the atlas's address.
GLuint UiRenderer::glyphTexture(const GlyphAtlas* atlas) {
  if (atlas == nullptr) {
    return noGlyphs_.get();
  }
  UiGlName& texture = glyphTextures_[atlas];
  if (texture.get() == 0) {
    texture = uploadTexture(atlas->width(), atlas->height(), 1, nullptr);
  }
  // Letters are baked as text first shows them; each goes to the texture before it is drawn.
  for (const AtlasArea& area : atlas->takeBakedAreas()) {
    updateTextureArea(texture.get(), atlas->width(), 1, area, atlas->pixels().data());
  }
  return texture.get();
}

// Paints up to a budget of 32768 pixels and passes on the atlas's answer. The texture is not
// changed until sendPaintedSprites() runs.
bool UiRenderer::paintSpritesAhead() {
  return sprites_.paintAhead(kPixelsPaintedAhead);
}

void UiRenderer::sendPaintedSprites() {
  for (const AtlasArea& area : sprites_.takePaintedAreas()) {
    updateTextureArea(spriteTexture_.get(), sprites_.width(), 4, area, sprites_.pixels().data());
  }
}

// In drawing order, each stretch of letters or of sprites through its own program.
void UiRenderer::drawSegment(const UiSegment& segment) {
  // Unit 1 is made active before glyphTexture() is called, as that may make or change a texture,
  // and GL does so through the active unit; the sprite atlas on unit 0 stays bound.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, glyphTexture(segment.glyphs));
  const std::vector<UiVertex>& vertices = quads_.vertices();
  const size_t end = segment.first + segment.count;
  // With sprites in vertices 0 to 11 and letters in 12 to 29, this makes two calls: 12 vertices
  // from 0, then 18 from 12. Sprites after the letters would need a third, as the order must hold.
  for (size_t from = segment.first; from < end;) {
    const size_t to = endOfSameSource(vertices, from, end);
    programFor(sourceOfQuad(vertices[from])).program->use();
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(from), static_cast<GLsizei>(to - from));
    ++stats_.drawCalls;
    from = to;
  }
}

void UiRenderer::submit(int width, int height) {
  // Returning here leaves the GL state untouched and the painted sprite areas waiting for a later
  // call.
  if (quads_.vertices().empty()) {
    return;
  }
  // Before any draw of this call, so that no quad reads a sprite whose pixels are not in the
  // texture yet.
  sendPaintedSprites();
  // Must be made before the switches below change; it puts them back when this function returns.
  const SavedState saved;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);  // a camera's viewport may have left one on
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: drawing at 0.5 over 1 gives
  // 0.5 + 0.5 = 1, where the colour's factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Program& program : programs_) {
    // Each program keeps its own uniforms, so the size is set in all of them, before the segments
    // choose between them.
    program.program->use();
    glUniform2f(program.screenSizeAt, static_cast<float>(width), static_cast<float>(height));
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, spriteTexture_.get());
  glBindVertexArray(vertexArray_.get());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.get());
  const std::vector<UiVertex>& vertices = quads_.vertices();
  // Replaces the buffer's whole store at each call, so its size follows the number of vertices.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)),
               vertices.data(), GL_STREAM_DRAW);
  for (const UiSegment& segment : quads_.segments()) {
    drawSegment(segment);
  }
  // drawSegment() leaves unit 1 active, so unit 0 is chosen again for whatever draws next.
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace bd::render
