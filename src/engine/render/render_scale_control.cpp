#include "engine/render/render_scale_control.h"

#include <algorithm>
#include <cmath>

namespace bd::render {

RenderScaleControl::RenderScaleControl(float budgetMs, float floor, float ceiling)
    : budgetMs_(budgetMs), floor_(floor), ceiling_(ceiling), scale_(ceiling) {
  setLimits(floor, ceiling);
  times_.reserve(kWindow);
}

void RenderScaleControl::setLimits(float floor, float ceiling) {
  ceiling_ = std::clamp(ceiling, 0.01f, 1.0f);
  floor_ = std::clamp(floor, 0.01f, ceiling_);
  scale_ = std::clamp(scale_, floor_, ceiling_);
}

bool RenderScaleControl::frameTook(float ms) {
  if (!std::isfinite(ms) || ms < 0.0f) {
    return false;
  }
  times_.push_back(ms);
  if (static_cast<int>(times_.size()) < kWindow) {
    return false;
  }
  const auto middle = times_.begin() + kWindow / 2;
  std::nth_element(times_.begin(), middle, times_.end());
  const float median = *middle;
  // The frames after a change are the new scale's: the next window starts afresh.
  times_.clear();
  const float before = scale_;
  scale_ = std::clamp(judge(median), floor_, ceiling_);
  return scale_ != before;
}

// Most of a slow frame's time goes with its pixels, which go with the square of the scale: a
// median over budget lowers the scale by as many steps as that says it needs, at least one.
float RenderScaleControl::judge(float medianMs) {
  if (medianMs > budgetMs_ * kTooSlow) {
    roomyWindows_ = 0;
    const float wanted = scale_ * std::sqrt(budgetMs_ / medianMs);
    const float steps = std::max(1.0f, std::ceil((scale_ - wanted) / kStep - 1e-4f));
    return scale_ - steps * kStep;
  }
  const float up = std::min(scale_ + kStep, ceiling_);
  const float grown = (up / scale_) * (up / scale_);
  if (up > scale_ && medianMs * grown < budgetMs_ * kRoomBelow) {
    if (++roomyWindows_ >= kRoomyWindowsToRaise) {
      roomyWindows_ = 0;
      return up;
    }
    return scale_;
  }
  roomyWindows_ = 0;
  return scale_;
}

}  // namespace bd::render
