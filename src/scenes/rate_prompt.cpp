/*
 * Builds the rate prompt once per run and returns the same manager on later calls. The manager's
 * object is the root, its canvas a child, and the hidden panel sits on that canvas, so that
 * keeping the root keeps the whole prompt. The panel's two buttons are bound to the RateBox on the
 * panel, and the manager is given that box to work with.
 */
#include "scenes/rate_prompt.h"

#include <string>

#include "scenes/localisation.h"
#include "scenes/ui_kit.h"

namespace bd::scenes {

namespace {

constexpr int kPressesPerPrompt = 3;
constexpr int kAboveTheScenes = 100;  // the prompt covers whatever the scene shows

game::RateBox& addPanel(Scene& scene, GameObject& canvas) {
  ui::Image& panel =
      makeModalPanel(scene, canvas, "RatePanel", {kCentre, {0.0f, 0.0f}, {680.0f, 420.0f}});
  GameObject& object = panel.gameObject();
  auto& box = object.add<game::RateBox>();
  translate(makeLabel(scene, object, "RateTitle", "Enjoying BlockDrive?",
                      {kCentre, {0.0f, 150.0f}, {620.0f, 60.0f}}, 40.0f),
            "RATE_TITLE");
  translate(makeLabel(scene, object, "RateQuestion", "Would you rate the game in the store?",
                      {kCentre, {0.0f, 65.0f}, {620.0f, 100.0f}}),
            "RATE_QUESTION");
  // The figure is taken from the RateBox constant, so the label follows when the amount changes.
  // It has no translation key because it is only a number.
  makeLabel(scene, object, "RateThanks", "+" + std::to_string(game::RateBox::kThanks),
            {kCentre, {-24.0f, -20.0f}, {110.0f, 48.0f}}, 36.0f);
  makeImage(scene, object, "RateThanksCoin", "coin", {kCentre, {56.0f, -20.0f}, {40.0f, 40.0f}});
  translateCaption(makeButton(scene, object, "RateNowButton", "Rate now",
                              {kCentre, {-150.0f, -130.0f}, {280.0f, kTouchSide}}, box, "rateNow"),
                   "RATE_NOW");
  translateCaption(makeButton(scene, object, "NoThanksButton", "No thanks",
                              {kCentre, {150.0f, -130.0f}, {280.0f, kTouchSide}}, box, "noThanks"),
                   "NO_THANKS");
  object.setActive(false);
  return box;
}

}  // namespace

game::RateManager& addRatePrompt(Scene& scene) {
  // Checked before anything is created, since a second visit to the menu would otherwise build a
  // second prompt and start a second press count.
  if (game::RateManager* kept = game::RateManager::registeredInstance(scene.engine())) {
    return *kept;
  }
  GameObject& object = scene.create("RateManager");
  auto& manager = object.add<game::RateManager>();
  manager.dontDestroy = true;
  manager.contToRate = kPressesPerPrompt;
  GameObject& canvas = scene.create("RateCanvas", &object);
  // A canvas of its own, because the canvas of the scene goes when that scene is left.
  canvas.add<ui::Canvas>().sortOrder = kAboveTheScenes;
  manager.setRateBox(&addPanel(scene, canvas));
  return manager;
}

}  // namespace bd::scenes
