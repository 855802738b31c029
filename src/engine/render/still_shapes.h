#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/render/draw_list.h"

namespace bd::render {

// A rectangle of the ground, in metres along x and z.
struct GroundArea {
  float minX = 0.0f;
  float minZ = 0.0f;
  float maxX = 0.0f;
  float maxZ = 0.0f;
  bool empty() const { return !(maxX > minX && maxZ > minZ); }
};

// The box, along the world's axes, that holds a shape once `model` has placed it: the unit cube,
// in which every shape lies (mesh_renderer.h), or for a plane its square, which has no height.
struct AxisBox {
  Vec3 low{0.0f};
  Vec3 high{0.0f};
};
AxisBox boxOfShape(Shape shape, const glm::mat4& model);

// Follows the draw list's shapes from frame to frame to tell those that have stayed as they were
// (place, size, colour, shape, pattern, layer) since they were first drawn: what a camera may keep
// in a picture made once (GroundPicture) rather than draw again. A shape that once changes counts
// as moving for as long as it stays drawn. Shapes taken into the picture are left out of the
// ordinary drawing of the camera that shows it; one of them that then changes or goes (hidden,
// disabled, destroyed) makes the picture stale, and is drawn the ordinary way from then on.
class StillShapes {
 public:
  // Frames a shape must stay as it was, from its first, to count as still: what moves from its
  // first frame on is never taken, nor is what settles in the scene's first frames.
  static constexpr int kStillFrames = 30;

  // Once a frame, after the draw list is collected.
  void update(const DrawList& list);
  // Of the draw list's instances as at the last update.
  bool isStill(int batch, size_t index) const { return (flagsOf(batch, index) & kStill) != 0; }
  bool inPicture(int batch, size_t index) const {
    return (flagsOf(batch, index) & kInPicture) != 0;
  }
  bool anyStill() const { return anyStill_; }

  // The ground under the still shapes on `layers`, leaving out those whose footprint is wider than
  // `widest` along x or z (a ground reaching far past the rest would spread the picture's pixels
  // thin); empty when there are none.
  GroundArea stillArea(const DrawList& list, uint32_t layers, float widest) const;
  // Takes the still shapes on `layers` that lie wholly over `area` into the picture, in place of
  // those taken before, and returns how many; the highest point among them into `top`, and into
  // `floor` the lowest, or the top of a still ground under them reaching past the area if that is
  // higher: the ground the picture lies on.
  size_t takeIntoPicture(const DrawList& list, uint32_t layers, GroundArea area, float& floor,
                         float& top);
  // Still shapes on the picture's layers reaching past its area (the ground it lies on), as at
  // the last takeIntoPicture: drawn into the picture, under the rest, and also as usual.
  bool beneathPicture(int batch, size_t index) const {
    return (flagsOf(batch, index) & kBeneath) != 0;
  }
  // The picture's shapes are drawn the ordinary way again.
  void dropPicture();
  // Whether a shape taken into the picture has changed or gone since; takeChanges gives the
  // ground each such shape covered in the picture, and forgets them.
  bool pictureStale() const { return !changes_.empty(); }
  std::vector<GroundArea> takeChanges();
  size_t pictured() const { return pictured_; }

 private:
  static constexpr uint8_t kStill = 1;
  static constexpr uint8_t kInPicture = 2;
  static constexpr uint8_t kBeneath = 4;

  struct Entry {
    glm::mat4 model{1.0f};
    glm::vec4 colour{0.0f};
    int batch = 0;
    uint32_t layer = 0;
    long seenFrame = 0;
    int sameFrames = 0;
    bool changed = false;
    bool inPicture = false;
    bool beneath = false;
    GroundArea pictured;  // the ground it covers in the picture
  };

  uint8_t flagsOf(int batch, size_t index) const;
  void follow(const DrawList& list, int batch, size_t index);
  void forgetUnseen();
  void leavePicture(Entry& entry);

  std::unordered_map<const MeshRenderer*, Entry> entries_;
  std::array<std::vector<uint8_t>, DrawList::kBatchCount> flags_;  // per instance, as the list
  long frame_ = 0;
  bool anyStill_ = false;
  std::vector<GroundArea> changes_;
  size_t pictured_ = 0;
};

}  // namespace bd::render
