/*
 * Compares each drawn shape with what was recorded for it at the last update, counts the frames
 * without a change and puts the result into flag bytes laid out like the draw list. stillArea and
 * takeIntoPicture read those flags by the list's indices, so they need the same list as the last
 * update. Once shapes are in the picture, a change or disappearance noticed by update passes
 * through leavePicture, which queues the stale ground for takeChanges.
 */
#include "engine/render/still_shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace bd::render {

// Half the box is half the sum of the matrix columns' absolute values, which bounds the turned
// cube without visiting its corners. A unit cube turned 45 degrees about y has x parts of 0.707 in
// two columns, so it reaches 0.5 * 1.414 = 0.707 from its centre along x. A plane's second column
// is left out, as it has no thickness to add.
AxisBox boxOfShape(Shape shape, const glm::mat4& model) {
  const Vec3 centre(model[3]);
  const Vec3 tall = shape == Shape::Plane ? Vec3(0.0f) : glm::abs(Vec3(model[1]));
  const Vec3 half = 0.5f * (glm::abs(Vec3(model[0])) + tall + glm::abs(Vec3(model[2])));
  return {centre - half, centre + half};
}

uint8_t StillShapes::flagsOf(int batch, size_t index) const {
  const std::vector<uint8_t>& flags = flags_[static_cast<size_t>(batch)];
  return index < flags.size() ? flags[index] : 0;
}

void StillShapes::update(const DrawList& list) {
  // Counted up before any shape is followed, so that a seenFrame equal to frame_ means drawn in
  // this update.
  ++frame_;
  anyStill_ = false;
  for (int b = 0; b < DrawList::kBatchCount; ++b) {
    flags_[static_cast<size_t>(b)].assign(list.batch(b).size(), 0);
    for (size_t i = 0; i < list.batch(b).size(); ++i) {
      follow(list, b, i);
    }
  }
  // Runs after all batches, since a shape may have moved to a later batch and would be forgotten
  // too soon.
  forgetUnseen();
}

void StillShapes::follow(const DrawList& list, int batch, size_t index) {
  const InstanceData& instance = list.batch(batch)[index];
  const uint32_t layer = list.layerBits(batch)[index];
  const auto [found, first] = entries_.try_emplace(list.sources(batch)[index]);
  Entry& entry = found->second;
  // Compared exactly: the smallest drift in a matrix or colour counts as a change.
  const bool same = !first && entry.model == instance.model && entry.colour == instance.colour &&
                    entry.batch == batch && entry.layer == layer;
  if (!first && !same) {
    entry.changed = true;
    leavePicture(entry);
  }
  entry.model = instance.model;
  entry.colour = instance.colour;
  entry.batch = batch;
  entry.layer = layer;
  entry.seenFrame = frame_;
  // The first sight gives 0, so a shape is still at the 31st update in a row that finds it
  // unchanged. The changed mark outlasts this count and goes only when the entry is erased.
  entry.sameFrames = same ? entry.sameFrames + 1 : 0;
  const bool still = !entry.changed && entry.sameFrames >= kStillFrames;
  anyStill_ = anyStill_ || still;
  // Written after leavePicture, so a shape that has just changed loses its picture flag in the
  // same frame and is not missing from the ordinary drawing.
  flags_[static_cast<size_t>(batch)][index] = static_cast<uint8_t>(
      (still ? kStill : 0) | (entry.inPicture ? kInPicture : 0) | (entry.beneath ? kBeneath : 0));
}

// A shape not drawn this frame is forgotten: if it shows again it starts anew, and the address of
// one destroyed may come back as another shape.
void StillShapes::forgetUnseen() {
  for (auto item = entries_.begin(); item != entries_.end();) {
    if (item->second.seenFrame == frame_) {
      ++item;
      continue;
    }
    leavePicture(item->second);
    item = entries_.erase(item);
  }
}

// A ground under the picture stays drawn into it as it now is; the whole picture is made anew.
void StillShapes::leavePicture(Entry& entry) {
  if (entry.inPicture) {
    entry.inPicture = false;
    --pictured_;
    // The area is the one recorded when the shape was taken, not where it is now, because that is
    // where the picture still shows it.
    changes_.push_back(entry.pictured);
  }
  if (entry.beneath) {
    constexpr float kAll = std::numeric_limits<float>::infinity();
    changes_.push_back({-kAll, -kAll, kAll, kAll});
  }
}

std::vector<GroundArea> StillShapes::takeChanges() {
  std::vector<GroundArea> changes;
  changes.swap(changes_);
  return changes;
}

GroundArea StillShapes::stillArea(const DrawList& list, uint32_t layers, float widest) const {
  // The area starts inside out, so the first box sets all four sides. If no shape qualifies it
  // stays so, counts as empty and is returned as zeros.
  constexpr float kNone = std::numeric_limits<float>::infinity();
  GroundArea area{kNone, kNone, -kNone, -kNone};
  for (int b = 0; b < DrawList::kBatchCount; ++b) {
    for (size_t i = 0; i < list.batch(b).size(); ++i) {
      if (!isStill(b, i) || (list.layerBits(b)[i] & layers) == 0) {
        continue;
      }
      const AxisBox box = boxOfShape(DrawList::shapeOf(b), list.batch(b)[i].model);
      // Put as a negated test so that a box with NaN sides, which fails every comparison, is left
      // out too.
      if (!(box.high.x - box.low.x <= widest && box.high.z - box.low.z <= widest)) {
        continue;
      }
      area.minX = std::min(area.minX, box.low.x);
      area.minZ = std::min(area.minZ, box.low.z);
      area.maxX = std::max(area.maxX, box.high.x);
      area.maxZ = std::max(area.maxZ, box.high.z);
    }
  }
  return area.empty() ? GroundArea{} : area;
}

size_t StillShapes::takeIntoPicture(const DrawList& list, uint32_t layers, GroundArea area,
                                    float& floor, float& top) {
  // Clears the earlier choice, its count and any changes still queued, but keeps the still flags
  // that the loop below reads.
  dropPicture();
  floor = std::numeric_limits<float>::infinity();
  top = -floor;
  float groundTop = -floor;
  for (int b = 0; b < DrawList::kBatchCount; ++b) {
    for (size_t i = 0; i < list.batch(b).size(); ++i) {
      if (!isStill(b, i) || (list.layerBits(b)[i] & layers) == 0) {
        continue;
      }
      const AxisBox box = boxOfShape(DrawList::shapeOf(b), list.batch(b)[i].model);
      if (!(box.low.x >= area.minX && box.low.z >= area.minZ && box.high.x <= area.maxX &&
            box.high.z <= area.maxZ)) {
        entries_.at(list.sources(b)[i]).beneath = true;
        flags_[static_cast<size_t>(b)][i] |= kBeneath;
        groundTop = std::max(groundTop, box.high.y);
        continue;
      }
      Entry& entry = entries_.at(list.sources(b)[i]);
      entry.inPicture = true;
      entry.pictured = {box.low.x, box.low.z, box.high.x, box.high.z};
      // Set in the flags as well as in the entry, so inPicture answers rightly before the next
      // update.
      flags_[static_cast<size_t>(b)][i] |= kInPicture;
      floor = std::min(floor, box.low.y);
      top = std::max(top, box.high.y);
      ++pictured_;
    }
  }
  // With shapes reaching down to -0.5 and a ground whose top is at 0, the floor becomes 0. When
  // nothing is taken, floor stays at plus infinity and top at minus infinity, so check the
  // returned count before using them.
  floor = std::max(floor, groundTop);
  return pictured_;
}

void StillShapes::dropPicture() {
  for (auto& [source, entry] : entries_) {
    entry.inPicture = false;
    entry.beneath = false;
  }
  for (auto& flags : flags_) {
    for (uint8_t& flag : flags) {
      flag = static_cast<uint8_t>(flag & ~(kInPicture | kBeneath));
    }
  }
  pictured_ = 0;
  changes_.clear();
}

}  // namespace bd::render
