#pragma once

#include <vector>

namespace bd::render {

// Picks the render scale (a fraction of the screen's pixels across) that keeps frames under a
// time budget. It judges the median of a window of frames, so one slow frame (a load, a hitch)
// moves nothing; it lowers at once to the scale the slow median asks for, and raises one step
// at a time, only when the step's frame would still sit clearly under the budget, on two
// windows in a row. Between the two thresholds it holds, so a frame time hovering at the budget
// leaves the picture alone. No GL: plain arithmetic over the times it is told.
class RenderScaleControl {
 public:
  static constexpr int kWindow = 30;         // frames in one judgement
  static constexpr float kStep = 0.1f;       // a change of scale the eye barely catches
  static constexpr float kTooSlow = 1.08f;   // median over budget times this: lower
  static constexpr float kRoomBelow = 0.8f;  // next step's frame under budget times this: raise
  static constexpr int kRoomyWindowsToRaise = 2;

  // The scale starts at the ceiling: the sharpest picture, until frames say otherwise.
  RenderScaleControl(float budgetMs, float floor, float ceiling);

  // The limits may change with the window (a browser's pixel ratio); the scale is kept in them.
  void setLimits(float floor, float ceiling);
  void setBudget(float budgetMs) { budgetMs_ = budgetMs; }
  // One frame's time; true when the scale changed with it.
  bool frameTook(float ms);

  float scale() const { return scale_; }
  float floor() const { return floor_; }
  float ceiling() const { return ceiling_; }

 private:
  float judge(float medianMs);

  float budgetMs_;
  float floor_;
  float ceiling_;
  float scale_;
  int roomyWindows_ = 0;
  std::vector<float> times_;
};

}  // namespace bd::render
