#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/detail_level.h"
#include "engine/render/draw_list.h"
#include "engine/render/still_shapes.h"
#include "engine/render/view_volume.h"

namespace bd::render {

// The instances of a draw list that one camera is to draw, in the same batches, each batch split
// by level of detail. Refilled for each camera; the lists keep their memory from frame to frame.
class VisibleSet {
 public:
  // Those on the given layers (bits, as Camera::layers) whose bounds the volume sees, each at the
  // level the picker gives it (by default the finest). Shapes of other layers count as neither
  // drawn nor culled: they are not the camera's to draw. Nor do those that `pictured` has taken
  // into a kept picture of the ground, when given: the camera lays that picture instead.
  void select(const DrawList& list, const ViewVolume& volume, const DetailPicker& detail = {},
              uint32_t layers = kAllLayers, const StillShapes* pictured = nullptr);
  // Every one on the given layers, at its finest: for a renderer told not to cull.
  void selectAll(const DrawList& list, uint32_t layers = kAllLayers,
                 const StillShapes* pictured = nullptr);
  // Only those `still` has taken into its picture or lays it on, at their finest: for making the
  // picture.
  void selectPictured(const DrawList& list, const StillShapes& still);
  // The lists of the batches `sorts` picks reordered nearest the eye first (by the shape's
  // centre), and those batches by their nearest shape after the others, which keep their order:
  // the nearer shapes lay their depth before the ones they hide are drawn, so a hidden pixel fails
  // the depth test before it is shaded. A batch left alone is one whose shapes may lie flush on
  // each other (a marking on a road), where the shape drawn last shows: sorted, which one that is
  // would flip as the camera moved. Equal distances keep their order.
  void sortNearestFirst(Vec3 eye, bool (*sorts)(int batch));
  // Every batch index once, in the order to draw them: by index until sorted.
  const std::array<int, DrawList::kBatchCount>& batchOrder() const { return batchOrder_; }

  const std::vector<InstanceData>& batch(int index, int level = 0) const {
    return batches_[static_cast<size_t>(index)][static_cast<size_t>(level)];
  }
  size_t drawn() const { return drawn_; }
  size_t culled() const { return culled_; }

 private:
  void clear();
  void sortList(std::vector<InstanceData>& list, Vec3 eye);

  std::array<std::array<std::vector<InstanceData>, kDetailLevels>, DrawList::kBatchCount> batches_;
  // Scratch for the sort, kept to spare an allocation each frame.
  std::vector<std::pair<float, uint32_t>> byDistance_;
  std::array<int, DrawList::kBatchCount> batchOrder_{};
  std::array<float, DrawList::kBatchCount> nearest_{};
  std::vector<InstanceData> sorted_;
  size_t drawn_ = 0;
  size_t culled_ = 0;
};

}  // namespace bd::render
