#pragma once

#include <string>

#include "engine/math/types.h"

namespace bd {
class Engine;
}

namespace bd::app {

// In the browser, what the page's test reads from the console: a line when the scene changes,
// when the saved money does, where the visible controls are whenever that changes, the
// player's place as it walks and its heading as it turns, the browser refusing storage, and
// where the scene's navigation mesh came from (shipped, cache or built).
// Elsewhere it says nothing. CMake builds one of page_report_desktop.cpp and page_report_web.cpp.
class PageReport {
 public:
  // After each frame of free play.
  void afterFrame(Engine& engine);

 private:
  std::string scene_;
  long long money_ = -1;  // none reported yet
  std::string controls_;
  bool storageTold_ = false;
  std::string meshOrigin_;
  Vec3 player_{1e9f};     // far from anywhere, so the first place is reported
  float heading_ = 1e9f;  // degrees; none reported yet
};

}  // namespace bd::app
