/*
 * Copies from a draw list, batch by batch, the instances one camera is to draw, and counts those
 * kept and left out. Either way of filling it clears the last result first, so one set serves
 * camera after camera.
 */
#include "engine/render/visible_set.h"

namespace bd::render {

void VisibleSet::clear() {
  for (auto& list : batches_) {
    list.clear();
  }
  drawn_ = 0;
  culled_ = 0;
}

void VisibleSet::select(const DrawList& list, const ViewVolume& volume) {
  clear();
  for (int b = 0; b < DrawList::kBatchCount; ++b) {
    const std::vector<InstanceData>& instances = list.batch(b);
    const std::vector<BoundingSphere>& bounds = list.bounds(b);
    std::vector<InstanceData>& kept = batches_[static_cast<size_t>(b)];
    for (size_t i = 0; i < instances.size(); ++i) {
      // bounds[i] belongs to instances[i], so the two lists must match in length and order.
      if (volume.sees(bounds[i])) {
        kept.push_back(instances[i]);
      }
    }
    drawn_ += kept.size();
    culled_ += instances.size() - kept.size();
  }
}

void VisibleSet::selectAll(const DrawList& list) {
  clear();
  for (int b = 0; b < DrawList::kBatchCount; ++b) {
    const std::vector<InstanceData>& instances = list.batch(b);
    batches_[static_cast<size_t>(b)].assign(instances.begin(), instances.end());
    drawn_ += instances.size();
  }
}

}  // namespace bd::render
