/*
 * Copies out of the frame's draw list the instances one camera is to draw, keeping them in their
 * batches and, when culling, splitting them by level of detail. Each selection starts by emptying
 * the previous one, so one object serves camera after camera. Sorting is a separate step that must
 * follow a selection, because selecting puts the batch order back to index order.
 */
#include "engine/render/visible_set.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include <glm/geometric.hpp>

namespace bd::render {

// Every level is emptied, as the selections that fill only the finest would otherwise leave
// another camera's coarser shapes behind. Clearing a vector keeps its capacity.
void VisibleSet::clear() {
  for (auto& levels : batches_) {
    for (auto& list : levels) {
      list.clear();
    }
  }
  drawn_ = 0;
  culled_ = 0;
  std::iota(batchOrder_.begin(), batchOrder_.end(), 0);
}

void VisibleSet::select(const DrawList& list, const ViewVolume& volume, const DetailPicker& detail,
                        uint32_t layers, const StillShapes* pictured) {
  clear();
  for (int b = 0; b < DrawList::kBatchCount; ++b) {
    const Shape shape = DrawList::shapeOf(b);
    // Bounds, radii and layer bits run parallel to the instances: entry i of each describes the
    // same shape.
    const std::vector<InstanceData>& instances = list.batch(b);
    const std::vector<BoundingSphere>& bounds = list.bounds(b);
    const std::vector<float>& roundRadii = list.roundRadii(b);
    const std::vector<uint32_t>& layerBits = list.layerBits(b);
    auto& levels = batches_[static_cast<size_t>(b)];
    for (size_t i = 0; i < instances.size(); ++i) {
      // Tested before the volume, so that skipped shapes reach neither count. Layer bits 0010
      // against a camera's 0101 share none and are skipped.
      if ((layerBits[i] & layers) == 0 || (pictured != nullptr && pictured->inPicture(b, i))) {
        continue;
      }
      if (volume.sees(bounds[i])) {
        const int level = detail.levelOf(shape, roundRadii[i], bounds[i]);
        levels[static_cast<size_t>(level)].push_back(instances[i]);
        ++drawn_;
      } else {
        ++culled_;
      }
    }
  }
}

void VisibleSet::selectAll(const DrawList& list, uint32_t layers, const StillShapes* pictured) {
  clear();
  // Most frames hold only shapes the camera draws, and copy each batch whole.
  const bool everyLayer =
      (list.layersUsed() & ~layers) == 0 && (pictured == nullptr || pictured->pictured() == 0);
  for (int b = 0; b < DrawList::kBatchCount; ++b) {
    const std::vector<InstanceData>& instances = list.batch(b);
    auto& finest = batches_[static_cast<size_t>(b)][0];
    // Shapes on layers 0011 and a camera showing 0111 leave no bit over, so no shape needs
    // testing. With 1001 the top bit is left over and each shape is checked.
    if (everyLayer) {
      finest.assign(instances.begin(), instances.end());
      drawn_ += instances.size();
      continue;
    }
    const std::vector<uint32_t>& layerBits = list.layerBits(b);
    for (size_t i = 0; i < instances.size(); ++i) {
      if ((layerBits[i] & layers) != 0 && (pictured == nullptr || !pictured->inPicture(b, i))) {
        finest.push_back(instances[i]);
        ++drawn_;
      }
    }
  }
}

// Neither layers nor a view volume are asked here; belonging to the picture is enough.
void VisibleSet::selectPictured(const DrawList& list, const StillShapes& still) {
  clear();
  for (int b = 0; b < DrawList::kBatchCount; ++b) {
    const std::vector<InstanceData>& instances = list.batch(b);
    auto& finest = batches_[static_cast<size_t>(b)][0];
    for (size_t i = 0; i < instances.size(); ++i) {
      if (still.inPicture(b, i) || still.beneathPicture(b, i)) {
        finest.push_back(instances[i]);
        ++drawn_;
      }
    }
  }
}

void VisibleSet::sortNearestFirst(Vec3 eye, bool (*sorts)(int batch)) {
  for (size_t b = 0; b < batches_.size(); ++b) {
    if (!sorts(static_cast<int>(b))) {
      // Minus infinity puts the unsorted batches ahead of all sorted ones. A sorted batch with no
      // shapes keeps plus infinity and ends up last.
      nearest_[b] = -std::numeric_limits<float>::infinity();
      continue;
    }
    nearest_[b] = std::numeric_limits<float>::infinity();
    for (auto& list : batches_[b]) {
      sortList(list, eye);
      if (!list.empty()) {
        // Has to be read before the next list is sorted, which overwrites the distances.
        nearest_[b] = std::min(nearest_[b], byDistance_.front().first);
      }
    }
  }
  // Starting from index order lets the stable sort keep ties by index. With batches 1 and 3 sorted
  // at squared distances 9 and 4, the order is 0, 2, 3, 1.
  std::iota(batchOrder_.begin(), batchOrder_.end(), 0);
  std::stable_sort(batchOrder_.begin(), batchOrder_.end(), [&](int a, int b) {
    return nearest_[static_cast<size_t>(a)] < nearest_[static_cast<size_t>(b)];
  });
}

// Leaves the list's squared distances, nearest first, in byDistance_.
void VisibleSet::sortList(std::vector<InstanceData>& list, Vec3 eye) {
  byDistance_.clear();
  for (size_t i = 0; i < list.size(); ++i) {
    const Vec3 offset = Vec3(list[i].model[3]) - eye;
    byDistance_.emplace_back(glm::dot(offset, offset), static_cast<uint32_t>(i));
  }
  // Returns only after the distances are filled, since the caller reads the first one even for a
  // single shape.
  if (list.size() < 2) {
    return;
  }
  // The index breaks ties, which keeps equal distances in the order they came.
  std::sort(byDistance_.begin(), byDistance_.end());
  sorted_.clear();
  for (const auto& entry : byDistance_) {
    sorted_.push_back(list[entry.second]);
  }
  // The swap leaves the old storage in the scratch list, ready for the next sort.
  list.swap(sorted_);
}

}  // namespace bd::render
