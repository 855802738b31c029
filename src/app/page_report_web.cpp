/*
 * Writes lines to the browser's console when something a test watches has changed. After each
 * frame, afterFrame compares the engine's state with the values kept in PageReport, stores what
 * differs and prints it. A storage problem is the exception: it is told once and then not looked
 * for again. The helpers turn the controls into one text, so a single string comparison finds a
 * change in any of them.
 */
#include <emscripten.h>

#include <cmath>
#include <string>

#include "app/page_report.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_world.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/storage_sync.h"
#include "engine/runtime/engine.h"
#include "engine/ui/touch_controls.h"
#include "engine/ui/widgets.h"

namespace bd::app {
namespace {

// The key game::Money keeps the balance under in the saved game.
constexpr const char* kMoneyKey = "prefMoney";
// The tag the city's player carries, and how far it moves between reports, in metres.
constexpr const char* kPlayerTag = "Player";
constexpr float kPlayerStep = 0.5f;
constexpr float kHeadingStep = 0.5f;  // degrees

// The script gets only a pointer to the text. UTF8ToString copies it during the call, so the line
// need not outlive it.
void toConsole(const std::string& line) {
  EM_ASM({ console.log(UTF8ToString($0)); }, line.c_str());
}

// Rounds to the nearest whole number, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
std::string whole(float value) {
  return std::to_string(static_cast<long>(std::lround(value)));
}

// The visible controls (buttons and sticks), one line each: kind, name, then left, top, width
// and height in the page's own (CSS) pixels from its top left corner, where a test taps.
template <class Control>
void addVisible(const Engine& engine, const char* kind, float pixelRatio, std::string& lines) {
  const int w = engine.screenWidth();
  const int h = engine.screenHeight();
  for (const Control* control : engine.scene().findAll<Control>()) {
    if (!control->visible()) {
      continue;
    }
    // The rectangle's y grows upward and the page's grows downward, so the top is measured from
    // max.y. With a height of 720, a max.y of 700 and a ratio of 2, the top is (720 - 700) / 2 =
    // 10.
    const ui::Rect r = control->screenRect(w, h);
    lines += std::string("blockdrive ") + kind + ": " + control->gameObject().name() + " " +
             whole(r.min.x / pixelRatio) + " " + whole((h - r.max.y) / pixelRatio) + " " +
             whole((r.max.x - r.min.x) / pixelRatio) + " " +
             whole((r.max.y - r.min.y) / pixelRatio) + "\n";
  }
}

const char* originName(nav::NavWorld::MeshOrigin origin) {
  switch (origin) {
    case nav::NavWorld::MeshOrigin::Shipped:
      return "shipped";
    case nav::NavWorld::MeshOrigin::Cache:
      return "cache";
    case nav::NavWorld::MeshOrigin::Built:
      break;
  }
  return "built";
}

std::string visibleControls(const Engine& engine) {
  const auto ratio = static_cast<float>(emscripten_get_device_pixel_ratio());
  // A ratio of zero or less would spoil the divisions in addVisible, so it counts as 1.
  const float pixelRatio = ratio > 0.0f ? ratio : 1.0f;
  std::string lines;
  addVisible<ui::Button>(engine, "button", pixelRatio, lines);
  addVisible<ui::Joystick>(engine, "stick", pixelRatio, lines);
  return lines;
}

}  // namespace

void PageReport::afterFrame(Engine& engine) {
  const std::string& scene = engine.scene().name();
  if (scene != scene_) {
    scene_ = scene;
    toConsole("blockdrive scene: " + scene_);
  }
  const long long money = engine.prefs().getInt(kMoneyKey);
  if (money != money_) {
    money_ = money;
    toConsole("blockdrive money: " + std::to_string(money_));
  }
  if (!storageTold_) {
    if (const std::string problem = prefs::storageProblem(); !problem.empty()) {
      storageTold_ = true;
      toConsole("blockdrive storage: " + problem);
    }
  }
  const nav::NavWorld& nav = engine.system<nav::NavWorld>();
  // No mesh gives an empty origin, which is remembered but not printed. A mesh that appears after
  // such a gap is therefore told even if its origin is the same as before.
  const std::string origin = nav.hasMesh() ? originName(nav.meshOrigin()) : "";
  if (origin != meshOrigin_) {
    meshOrigin_ = origin;
    if (!origin.empty()) {
      toConsole("blockdrive navmesh: " + origin);
    }
  }
  std::string controls = visibleControls(engine);
  // Moving, resizing, showing or hiding a control changes the text, and the whole list is printed
  // again. When the last one goes, the heading is printed alone.
  if (controls != controls_) {
    controls_ = std::move(controls);
    toConsole("blockdrive controls:\n" + controls_);
  }
  if (const GameObject* player = engine.scene().findByTag(kPlayerTag)) {
    const Vec3 at = player->position();
    // The sum of the x and z distances is compared, and height is ignored: 0.3 along each gives
    // 0.6, which is over the step. The stored place moves only with a report, so slow walking adds
    // up until it is told.
    if (std::fabs(at.x - player_.x) + std::fabs(at.z - player_.z) > kPlayerStep) {
      player_ = at;
      toConsole("blockdrive player: " + whole(at.x) + " " + whole(at.z));
    }
    const float heading = player->eulerAngles().y;
    if (std::fabs(heading - heading_) > kHeadingStep) {
      heading_ = heading;
      toConsole("blockdrive heading: " + whole(heading));
    }
  }
}

}  // namespace bd::app
