#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/math/math.h"
#include "engine/render/gl_api.h"
#include "engine/render/gl_program.h"
#include "engine/render/still_shapes.h"
#include "engine/render/view_volume.h"

namespace bd::render {

// A picture of a piece of ground and what stands on it, drawn from straight above into textures
// tile by tile, then laid as textured quads at the ground's height under a camera looking down,
// in place of the shapes it shows: a map's redraw then costs the quads it sees and what moves over
// them. A tile is made anew alone when a shape in it changes. It holds no fog. Needs a current
// context.
class GroundPicture {
 public:
  GroundPicture() = default;
  ~GroundPicture();
  GroundPicture(const GroundPicture&) = delete;
  GroundPicture& operator=(const GroundPicture&) = delete;

  // Tiles along each side, and each tile's pixels along its wider side: over a city 500 m wide, a
  // quarter of a metre a pixel, and a tile made anew costs a sixteenth of the whole.
  static constexpr int kTilesAcross = 4;
  static constexpr int kTileSide = 512;

  struct Look {
    glm::mat4 viewProjection;
    Vec3 eye;
  };
  // A picture of `area`, between the heights `floor` and `top`, in tiles none of which is made
  // yet; false when the driver cannot draw one.
  bool layOut(GroundArea area, float floor, float top);
  bool laidOut() const { return !tiles_.empty(); }
  // Every tile made: only then does the picture show.
  bool ready() const;
  // The tiles over `changed` are to be made anew.
  void remake(GroundArea changed);
  // A tile yet to be made, or -1.
  int nextToMake() const;
  // Binds a buffer for tile `index`, clears it to `background` and gives the view from straight
  // above it, north (+z) up; false, with the frame's buffer bound again, when the driver cannot
  // make one (the picture is then dropped).
  bool beginTile(int index, Vec3 background, Look& look);
  // After its shapes are drawn: the tile is made.
  void finishTile(int index);
  void drop();
  // The tiles `volume` sees as quads at the floor into the bound buffer, seen from `eye`, a
  // little above a shape flush with it (the ground it was made on) so that the picture wins
  // there. Returns the quads drawn.
  int draw(const glm::mat4& viewProjection, Vec3 eye, const ViewVolume& volume);

 private:
  struct Tile {
    GroundArea area;
    GLuint texture = 0;
    bool made = false;
  };

  bool makeQuad();
  bool makeBuffers();
  void release();

  std::unique_ptr<GlProgram> program_;
  bool broken_ = false;  // the driver could not build its program or buffer
  GLint viewProjection_ = -1;
  GLint areaUniform_ = -1;
  GLint floorUniform_ = -1;
  GLint pictureUniform_ = -1;
  GLuint quadArray_ = 0;
  GLuint quadCorners_ = 0;
  GLuint framebuffer_ = 0;  // shared by the tiles while they are made
  GLuint depth_ = 0;
  std::vector<Tile> tiles_;
  int tileWidth_ = 0;
  int tileHeight_ = 0;
  float floor_ = 0.0f;
  float top_ = 0.0f;
};

}  // namespace bd::render
