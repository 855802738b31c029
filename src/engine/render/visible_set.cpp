#include "engine/render/visible_set.h"

namespace bd::render {

void VisibleSet::clear() {
  for (auto& levels : batches_) {
    for (auto& list : levels) {
      list.clear();
    }
  }
  drawn_ = 0;
  culled_ = 0;
}

void VisibleSet::select(const DrawList& list, const ViewVolume& volume,
                        const DetailPicker& detail) {
  clear();
  for (int b = 0; b < DrawList::kBatchCount; ++b) {
    const Shape shape = DrawList::shapeOf(b);
    const std::vector<InstanceData>& instances = list.batch(b);
    const std::vector<BoundingSphere>& bounds = list.bounds(b);
    const std::vector<float>& roundRadii = list.roundRadii(b);
    auto& levels = batches_[static_cast<size_t>(b)];
    size_t kept = 0;
    for (size_t i = 0; i < instances.size(); ++i) {
      if (volume.sees(bounds[i])) {
        const int level = detail.levelOf(shape, roundRadii[i], bounds[i]);
        levels[static_cast<size_t>(level)].push_back(instances[i]);
        ++kept;
      }
    }
    drawn_ += kept;
    culled_ += instances.size() - kept;
  }
}

void VisibleSet::selectAll(const DrawList& list) {
  clear();
  for (int b = 0; b < DrawList::kBatchCount; ++b) {
    const std::vector<InstanceData>& instances = list.batch(b);
    batches_[static_cast<size_t>(b)][0].assign(instances.begin(), instances.end());
    drawn_ += instances.size();
  }
}

}  // namespace bd::render
