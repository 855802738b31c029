#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl_program.h"
#include "engine/render/ground_picture.h"
#include "engine/render/kept_pictures.h"
#include "engine/render/mesh_batches.h"
#include "engine/render/particle_batch.h"
#include "engine/render/pattern_textures.h"
#include "engine/render/scene_lighting.h"
#include "engine/render/scene_target.h"
#include "engine/render/shaders.h"
#include "engine/render/shape_mesh.h"
#include "engine/render/still_shapes.h"
#include "engine/render/visible_set.h"

namespace bd::render {

// Named, not file-local: RendererParts holds them and is declared in the header.
struct MeshUniforms {
  GLint viewProjection, eye, tileMetres, lightDirection, lightColour, ambient, sheen, fogColour,
      fogScale, pattern;

  explicit MeshUniforms(const GlProgram& p)
      : viewProjection(p.uniform("uViewProjection")),
        eye(p.uniform("uEye")),
        tileMetres(p.uniform("uTileMetres")),
        lightDirection(p.uniform("uLightDirection")),
        lightColour(p.uniform("uLightColour")),
        ambient(p.uniform("uAmbient")),
        sheen(p.uniform("uSheen")),
        fogColour(p.uniform("uFogColour")),
        fogScale(p.uniform("uFogScale")),
        pattern(p.uniform("uPattern")) {}
};

// The mesh shader built for shapes with a pattern or for plain ones, flat-faced or round.
struct MeshProgram {
  std::unique_ptr<GlProgram> program;
  MeshUniforms uniforms;

  explicit MeshProgram(std::unique_ptr<GlProgram> built)
      : program(std::move(built)), uniforms(*program) {}
};

struct ParticleUniforms {
  GLint viewProjection, cameraRight, cameraUp, eye, fogColour, fogRange;

  explicit ParticleUniforms(const GlProgram& p)
      : viewProjection(p.uniform("uViewProjection")),
        cameraRight(p.uniform("uCameraRight")),
        cameraUp(p.uniform("uCameraUp")),
        eye(p.uniform("uEye")),
        fogColour(p.uniform("uFogColour")),
        fogRange(p.uniform("uFogRange")) {}
};

namespace {

// Where one camera looks from, for the shaders.
struct View {
  glm::mat4 viewProjection;
  Vec3 eye;
  Quat turn;
  bool fogged;
};

// A fog that starts past any distance a picture holds, for a camera that draws none.
constexpr float kNoFogStart = 1e20f;
constexpr float kNoFogEnd = 2e20f;

}  // namespace

// The programs the renderer draws with, built together so that one that does not build on the
// driver stops the renderer from being made.
struct RendererPrograms {
  std::unique_ptr<GlProgram> patterned;
  std::unique_ptr<GlProgram> plain;
  std::unique_ptr<GlProgram> flatPatterned;
  std::unique_ptr<GlProgram> flatPlain;
  std::unique_ptr<GlProgram> depth;
  std::unique_ptr<GlProgram> particle;
};

struct RendererParts {
  explicit RendererParts(RendererPrograms programs)
      : patternedMesh(std::move(programs.patterned)),
        plainMesh(std::move(programs.plain)),
        flatPatternedMesh(std::move(programs.flatPatterned)),
        flatPlainMesh(std::move(programs.flatPlain)),
        depthProgram(std::move(programs.depth)),
        depthViewProjection(depthProgram->uniform("uViewProjection")),
        particleProgram(std::move(programs.particle)),
        particle(*particleProgram) {}

  MeshProgram patternedMesh;
  MeshProgram plainMesh;
  MeshProgram flatPatternedMesh;
  MeshProgram flatPlainMesh;
  std::unique_ptr<GlProgram> depthProgram;
  GLint depthViewProjection;
  std::unique_ptr<GlProgram> particleProgram;
  ParticleUniforms particle;
  MeshBatches batches;
  PatternTextures patterns;
  ParticleBatch particles;
  DrawList drawList;
  VisibleSet visible;                  // of the camera being drawn
  std::vector<const Camera*> cameras;  // kept to spare an allocation each frame
  SceneLighting lighting;
  KeptPictures kept;
  SceneTarget scaled;
  StillShapes still;
  GroundPicture ground;
  const Camera* groundCamera = nullptr;  // the one camera whose picture `ground` is; only compared
};

namespace {

// Where the fog starts and where it is whole, for the view.
glm::vec2 fogRangeOf(const SceneLighting& lighting, const View& view) {
  return view.fogged ? glm::vec2(lighting.fogStart, lighting.fogEnd)
                     : glm::vec2(kNoFogStart, kNoFogEnd);
}

void setFog(GLint colour, GLint range, const SceneLighting& lighting, const View& view) {
  glUniform3fv(colour, 1, glm::value_ptr(lighting.fogColour));
  const glm::vec2 fog = fogRangeOf(lighting, view);
  glUniform2f(range, fog.x, fog.y);
}

// What every shape of the view is lit by, into one of the mesh programs.
void setMeshView(const MeshProgram& mesh, const View& view, const SceneLighting& lighting) {
  const MeshUniforms& u = mesh.uniforms;
  mesh.program->use();
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(u.eye, 1, glm::value_ptr(view.eye));
  glUniform3fv(u.lightDirection, 1, glm::value_ptr(lighting.lightDirection));
  glUniform3fv(u.lightColour, 1, glm::value_ptr(lighting.lightColour));
  glUniform1f(u.ambient, lighting.ambient);
  glUniform3fv(u.sheen, 1, glm::value_ptr(kSpecularStrength * lighting.lightColour));
  glUniform1i(u.pattern, 0);
  glUniform3fv(u.fogColour, 1, glm::value_ptr(lighting.fogColour));
  const glm::vec2 range = fogRangeOf(lighting, view);
  glUniform2f(u.fogScale, 1.0f / (range.y - range.x), -range.x / (range.y - range.x));
}

const MeshProgram& meshProgramFor(const RendererParts& parts, bool patterned, Shape shape) {
  if (hasDetailLevels(shape)) {
    return patterned ? parts.patternedMesh : parts.plainMesh;
  }
  return patterned ? parts.flatPatternedMesh : parts.flatPlainMesh;
}

// Calls `each(batch, level, count)` for every batch and level the camera has shapes in, nearest
// batch first.
template <typename Each>
void forEachVisible(const VisibleSet& visible, Each each) {
  for (const int b : visible.batchOrder()) {
    for (int level = 0; level < kDetailLevels; ++level) {
      const size_t count = visible.batch(b, level).size();
      if (count != 0) {
        each(b, level, count);
      }
    }
  }
}

// Solid shapes lay no depth before they are coloured. A pass of depth alone cost a software
// renderer more than the shading it spared: each 4x4 block of every face is visited twice, and
// the blocks are drawn before the ground and the roads under them (the batches' order), so most
// of the ground under them fails the depth test before it is shaded. Flat shapes keep the
// scene's order, so a tie (a marking flush on a road) goes to the one drawn later as before; the
// round ones (people, trees, wheels) go nearest first, so that what they hide fails the depth test.
bool sortsNearestFirst(Shape shape) {
  return hasDetailLevels(shape);
}

// The nearest depth of the chosen batches at every pixel, with no colour.
template <typename Chosen>
void layDepthOf(RendererParts& parts, const View& view, Chosen chosen) {
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LESS);
  parts.depthProgram->use();
  glUniformMatrix4fv(parts.depthViewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  forEachVisible(parts.visible, [&](int batch, int level, size_t count) {
    if (chosen(batch)) {
      parts.batches.draw(batch, level, count);
    }
  });
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Each pixel coloured by the nearest of the chosen batches' shapes; of two at the same depth, the
// one drawn later.
template <typename Chosen>
void colourBatches(RendererParts& parts, const View& view, Renderer::FrameStats& stats,
                   Chosen chosen) {
  glDepthFunc(GL_LEQUAL);
  for (const MeshProgram* mesh :
       {&parts.plainMesh, &parts.patternedMesh, &parts.flatPlainMesh, &parts.flatPatternedMesh}) {
    setMeshView(*mesh, view, parts.lighting);
  }
  int lastBatch = -1;
  forEachVisible(parts.visible, [&](int batch, int level, size_t count) {
    if (!chosen(batch)) {
      return;
    }
    if (batch != lastBatch) {
      const int pattern = DrawList::patternOf(batch);
      const MeshProgram& mesh =
          meshProgramFor(parts, parts.patterns.bind(pattern), DrawList::shapeOf(batch));
      mesh.program->use();
      glUniform1f(mesh.uniforms.tileMetres, parts.patterns.metresPerTile(pattern));
      lastBatch = batch;
    }
    stats.triangles += parts.batches.draw(batch, level, count);
    ++stats.drawCalls;
  });
  glDepthFunc(GL_LESS);
}

bool isSolid(int batch) {
  return !DrawList::isSeeThrough(batch);
}

void drawSolidShapes(RendererParts& parts, const View& view, Renderer::FrameStats& stats) {
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  colourBatches(parts, view, stats, isSolid);
}

// Over the solid picture: the see-through shapes' own nearest depth first, so that only their
// front faces are blended in (a car's wheels do not show through its body), each face once.
void drawSeeThroughShapes(RendererParts& parts, const View& view, Renderer::FrameStats& stats) {
  bool any = false;
  forEachVisible(parts.visible,
                 [&](int batch, int, size_t) { any = any || DrawList::isSeeThrough(batch); });
  if (!any) {
    return;
  }
  layDepthOf(parts, view, DrawList::isSeeThrough);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  colourBatches(parts, view, stats, DrawList::isSeeThrough);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void drawShapes(RendererParts& parts, const View& view, Renderer::FrameStats& stats) {
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);  // shape meshes wind clockwise seen from outside
  drawSolidShapes(parts, view, stats);
  drawSeeThroughShapes(parts, view, stats);
}

void drawParticles(RendererParts& parts, const View& view, Renderer::FrameStats& stats) {
  if (parts.particles.count() == 0) {
    return;
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);  // puffs hide behind shapes but not behind each other
  glDisable(GL_CULL_FACE);
  const ParticleUniforms& u = parts.particle;
  parts.particleProgram->use();
  glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(u.cameraRight, 1, glm::value_ptr(math::right(view.turn)));
  glUniform3fv(u.cameraUp, 1, glm::value_ptr(math::up(view.turn)));
  glUniform3fv(u.eye, 1, glm::value_ptr(view.eye));
  setFog(u.fogColour, u.fogRange, parts.lighting, view);
  parts.particles.draw();
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  stats.triangles += 2 * parts.particles.count();  // a quad each
  ++stats.drawCalls;
}

// Half the viewport's height over the tangent of half the field of view.
float pixelsPerMetre(const Camera& camera, int width, int height) {
  return camera.projection(width, height)[1][1] * 0.5f *
         static_cast<float>(camera.pixelRect(width, height).w);
}

void selectShapes(RendererParts& parts, const Camera& camera, int width, int height, bool culls,
                  bool picksDetail, bool onGround) {
  const StillShapes* pictured = onGround ? &parts.still : nullptr;
  if (culls) {
    const DetailPicker detail = picksDetail ? DetailPicker(camera.gameObject().position(),
                                                           pixelsPerMetre(camera, width, height))
                                            : DetailPicker();
    parts.visible.select(parts.drawList, camera.viewVolume(width, height), detail, camera.layers,
                         pictured);
    parts.visible.sortNearestFirst(camera.gameObject().position(), [](int batch) {
      return sortsNearestFirst(DrawList::shapeOf(batch));
    });
  } else {
    parts.visible.selectAll(parts.drawList, camera.layers, pictured);
  }
  parts.batches.upload(parts.visible);
}

// Into `rect` of the bound framebuffer.
void drawThrough(RendererParts& parts, const Camera& camera, glm::ivec4 rect, int width, int height,
                 bool onGround, Renderer::FrameStats& stats) {
  glViewport(rect.x, rect.y, rect.z, rect.w);
  glScissor(rect.x, rect.y, rect.z, rect.w);
  glEnable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  if (camera.clearColour) {
    glClearColor(camera.background.r, camera.background.g, camera.background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  const GameObject& object = camera.gameObject();
  const View view{camera.projection(width, height) * camera.view(), object.position(),
                  object.rotation(), camera.fog};
  if (onGround) {
    const int quads =
        parts.ground.draw(view.viewProjection, view.eye, camera.viewVolume(width, height));
    stats.drawCalls += quads;
    stats.triangles += 2 * static_cast<size_t>(quads);
  }
  drawShapes(parts, view, stats);
  drawParticles(parts, view, stats);
}

// Leaves the state the interface drawing expects to start from.
void restoreState(int width, int height) {
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glFrontFace(GL_CCW);
  glViewport(0, 0, width, height);
  glBindVertexArray(0);
  glUseProgram(0);
}

// The scene's picture at `scale` of the screen's pixels across, at least one pixel each way.
glm::ivec2 scaledSize(int width, int height, float scale) {
  const auto shrink = [scale](int side) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(side) * scale)));
  };
  return {shrink(width), shrink(height)};
}

// Whether the cameras cover everything drawn before them: a cleared frame, or a first camera that
// clears its colour over the whole screen. Only then can the scene's picture be drawn apart and
// stretched over the screen, as nothing under it shows.
bool hidesWhatIsBehind(const RendererParts& parts, bool clearsFrame) {
  if (parts.cameras.empty()) {
    return false;
  }
  const Camera& first = *parts.cameras.front();
  const Camera::Viewport& v = first.viewport;
  const bool wholeScreen =
      v.x <= 0.0f && v.y <= 0.0f && v.x + v.width >= 1.0f && v.y + v.height >= 1.0f;
  return clearsFrame || (first.clearColour && wholeScreen);
}

// Every rendering camera, lowest depth first; equal depths keep the scene's order.
void gatherCameras(RendererParts& parts, const Scene& scene) {
  // Clearing drops last frame's pointers but keeps the memory.
  parts.cameras.clear();
  for (const Camera* camera : scene.findAll<Camera>()) {
    if (camera->renders()) {
      parts.cameras.push_back(camera);
    }
  }
  std::stable_sort(parts.cameras.begin(), parts.cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

// The still shapes taken into a ground picture laid out over the ground they cover, its tiles yet
// to be made.
void layOutGroundPicture(RendererParts& parts, const Camera& camera) {
  // Wider than this, a shape (a ground reaching far past the city) is drawn as usual, the picture
  // keeping its pixels for the rest, and drawn into the picture under them.
  constexpr float kWidestPictured = 1000.0f;
  const uint32_t layers = camera.groundLayers & camera.layers;
  const GroundArea area = parts.still.stillArea(parts.drawList, layers, kWidestPictured);
  float floor = 0.0f;
  float top = 0.0f;
  if (area.empty() || parts.still.takeIntoPicture(parts.drawList, layers, area, floor, top) == 0 ||
      !parts.ground.layOut(area, floor, top)) {
    parts.still.dropPicture();
  }
}

// One tile of the ground picture, drawn from straight above. Its calls and triangles are not
// counted in the frame's: a tile is drawn once, not each time the camera draws.
void makeGroundTile(RendererParts& parts, const Camera& camera, int tile) {
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  GroundPicture::Look look{};
  if (!parts.ground.beginTile(tile, camera.background, look)) {
    parts.still.dropPicture();
    return;
  }
  const View view{look.viewProjection, look.eye, math::fromEuler({90.0f, 0.0f, 0.0f}), false};
  parts.visible.selectPictured(parts.drawList, parts.still);
  parts.batches.upload(parts.visible);
  Renderer::FrameStats once;
  drawShapes(parts, view, once);
  parts.ground.finishTile(tile);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

// Whether the camera lays the ground picture under what it draws. The picture is laid out once
// some shapes have stayed still; its tiles are made a few each time the camera draws, so that
// no frame pays for the whole, and it shows once all are. A tile in which a shape has changed
// since is made anew before the picture shows again.
bool laysGroundPicture(RendererParts& parts, const Camera& camera) {
  constexpr int kFirstTilesAtATime = 2;
  if (camera.groundLayers == 0 ||
      (parts.groundCamera != nullptr && parts.groundCamera != &camera)) {
    return false;
  }
  parts.groundCamera = &camera;
  if (!parts.ground.laidOut() && parts.still.anyStill()) {
    layOutGroundPicture(parts, camera);
  }
  const bool wasShown = parts.ground.ready();
  for (const GroundArea& changed : parts.still.takeChanges()) {
    parts.ground.remake(changed);
  }
  for (int made = 0; wasShown || made < kFirstTilesAtATime; ++made) {
    const int tile = parts.ground.nextToMake();
    if (tile < 0) {
      break;
    }
    makeGroundTile(parts, camera, tile);
  }
  return parts.ground.ready();
}

// The ground picture follows its camera's shapes only while some camera keeps one; it goes with
// the camera that kept it.
void followStillShapes(RendererParts& parts) {
  const bool kept = std::find(parts.cameras.begin(), parts.cameras.end(), parts.groundCamera) !=
                    parts.cameras.end();
  if (!kept && parts.groundCamera != nullptr) {
    parts.groundCamera = nullptr;
    parts.ground.drop();
    parts.still.dropPicture();
  }
  const bool asked = std::any_of(parts.cameras.begin(), parts.cameras.end(),
                                 [](const Camera* camera) { return camera->groundLayers != 0; });
  if (asked) {
    parts.still.update(parts.drawList);
  }
}

// What every camera may draw: the shapes are gathered once, and each camera then sends only
// those it sees.
void prepareFrame(RendererParts& parts, const Scene& scene) {
  parts.drawList.collect(scene);
  followStillShapes(parts);
  parts.particles.collect(scene);
  parts.particles.upload();
  parts.lighting = lightingOf(scene);
}

}  // namespace

std::unique_ptr<Renderer> Renderer::create(std::string& error) {
  if (SDL_GL_GetCurrentContext() == nullptr) {
    error = "no OpenGL context is current: open the window first";
    return nullptr;
  }
  const std::string patternedSource = withDefine(kMeshFragmentShader, kPatternedDefine);
  const std::string flatVertex = withDefine(kMeshVertexShader, kFlatFacesDefine);
  const std::string flatPlainSource = withDefine(kMeshFragmentShader, kFlatFacesDefine);
  const std::string flatPatternedSource = withDefine(patternedSource, kFlatFacesDefine);
  RendererPrograms programs;
  programs.patterned = GlProgram::build(kMeshVertexShader, patternedSource.c_str(), error);
  if (programs.patterned) {
    programs.plain = GlProgram::build(kMeshVertexShader, kMeshFragmentShader, error);
  }
  if (programs.plain) {
    programs.flatPatterned =
        GlProgram::build(flatVertex.c_str(), flatPatternedSource.c_str(), error);
  }
  if (programs.flatPatterned) {
    programs.flatPlain = GlProgram::build(flatVertex.c_str(), flatPlainSource.c_str(), error);
  }
  if (programs.flatPlain) {
    programs.depth = GlProgram::build(kDepthVertexShader, kDepthFragmentShader, error);
  }
  if (programs.depth) {
    programs.particle = GlProgram::build(kParticleVertexShader, kParticleFragmentShader, error);
  }
  if (!programs.particle) {
    return nullptr;
  }
  return std::make_unique<Renderer>(std::make_unique<RendererParts>(std::move(programs)));
}

Renderer::Renderer(std::unique_ptr<RendererParts> parts) : parts_(std::move(parts)) {}

// Defined here because destroying the unique_ptr needs the full RendererParts type.
Renderer::~Renderer() = default;

void Renderer::setScale(float scale) {
  scale_ = std::isfinite(scale) ? std::clamp(scale, 0.05f, 1.0f) : 1.0f;
}

void Renderer::renderScene(const Scene& scene, int screenW, int screenH) {
  stats_ = {};
  if (screenW <= 0 || screenH <= 0) {
    return;
  }
  RendererParts& parts = *parts_;
  gatherCameras(parts, scene);
  if (!parts.cameras.empty()) {
    prepareFrame(parts, scene);
  }
  // Cameras and viewports are laid out on the picture's pixels, so a viewport lands on the
  // same share of the screen once the picture is stretched over it.
  const glm::ivec2 size = scaledSize(screenW, screenH, scale_);
  const bool scaled = scale_ < 1.0f && hidesWhatIsBehind(parts, clearsFrame_) &&
                      (size.x < screenW || size.y < screenH) && parts.scaled.bind(size.x, size.y);
  const int width = scaled ? size.x : screenW;
  const int height = scaled ? size.y : screenH;
  const GLuint frame = scaled ? parts.scaled.framebuffer() : 0;
  glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, width, height);
  if (clearsFrame_) {
    glDepthMask(GL_TRUE);
    glClearColor(kNoCameraSky.r, kNoCameraSky.g, kNoCameraSky.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  parts.kept.startFrame();
  for (const Camera* camera : parts.cameras) {
    const glm::ivec4 rect = camera->pixelRect(width, height);
    const KeptPictures::Picture picture = parts.kept.prepare(*camera, rect);
    if (picture != KeptPictures::Picture::Kept) {
      const bool onGround = laysGroundPicture(parts, *camera);
      selectShapes(parts, *camera, width, height, cullsShapes_, picksDetail_, onGround);
      stats_.instancesDrawn += parts.visible.drawn();
      stats_.instancesCulled += parts.visible.culled();
      stats_.instancesPictured += onGround ? parts.still.pictured() : 0;
      const glm::ivec4 into =
          picture == KeptPictures::Picture::Redraw ? glm::ivec4(0, 0, rect.z, rect.w) : rect;
      drawThrough(parts, *camera, into, width, height, onGround, stats_);
    }
    if (picture != KeptPictures::Picture::DrawHere) {
      parts.kept.show(*camera, rect, frame);
    }
  }
  parts.kept.dropUnused();
  if (scaled) {
    parts.scaled.showOnScreen(screenW, screenH);
  }
  restoreState(screenW, screenH);
  stats_.cameras = static_cast<int>(parts.cameras.size());
  stats_.sceneWidth = width;
  stats_.sceneHeight = height;
  if (!parts.cameras.empty()) {
    stats_.instances = parts.drawList.instanceCount();
    stats_.particles = parts.particles.count();
  }
}

}  // namespace bd::render
