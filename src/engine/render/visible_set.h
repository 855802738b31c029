#pragma once

#include <array>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/view_volume.h"

namespace bd::render {

// The instances of a draw list that one camera is to draw, in the same batches. Refilled for
// each camera; the lists keep their memory from frame to frame.
class VisibleSet {
 public:
  // Those whose bounds the volume sees.
  void select(const DrawList& list, const ViewVolume& volume);
  // Every one: for a renderer told not to cull.
  void selectAll(const DrawList& list);

  const std::vector<InstanceData>& batch(int index) const {
    return batches_[static_cast<size_t>(index)];
  }
  size_t drawn() const { return drawn_; }
  size_t culled() const { return culled_; }

 private:
  void clear();

  std::array<std::vector<InstanceData>, DrawList::kBatchCount> batches_;
  size_t drawn_ = 0;
  size_t culled_ = 0;
};

}  // namespace bd::render
