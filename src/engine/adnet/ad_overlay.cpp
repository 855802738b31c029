/*
 * Builds a full-screen ad from a canvas, a backdrop, two labels and a close button, and keeps its
 * countdown text up to date. open() puts the objects together and shows the first count. The
 * overlay runs no clock of its own: the time left comes in through showSecondsLeft(), and finish()
 * ends the count. Close() hides the overlay and leaves a request behind, without destroying
 * anything.
 */
#include "engine/adnet/ad_overlay.h"

#include <cmath>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "engine/ui/bind.h"

namespace bd::adnet {

// The operation's name must stay the same as the one addCloseButton binds the click to.
void AdOverlay::describe(TypeBuilder<AdOverlay>& type) {
  type.field("rewarded", &AdOverlay::rewarded)
      .field("countdownText", &AdOverlay::countdownText)
      .field("closeButton", &AdOverlay::closeButton)
      .computed("secondsLeft", FieldKind::Plain, [](AdOverlay& o) { return o.secondsLeft(); })
      .computed("finished", FieldKind::Plain, [](AdOverlay& o) { return o.finished(); })
      .operation("Close", &AdOverlay::Close);
}

namespace {

ui::TextLabel& addLabel(Scene& scene, GameObject& parent, std::string name, std::string text,
                        Vec2 offset, float fontSize) {
  auto& label = scene.create(std::move(name), &parent).add<ui::TextLabel>();
  label.text = std::move(text);
  label.layout = {{0.5f, 0.5f}, offset, {900.0f, 80.0f}, false};
  label.fontSize = fontSize;
  return label;
}

void addBackdrop(Scene& scene, GameObject& root) {
  GameObject& backdrop = scene.create("AdBackdrop", &root);
  auto& picture = backdrop.add<ui::Image>();
  picture.sprite = "ad_standin";
  picture.colour = {0.08f, 0.08f, 0.12f, 1.0f};
  picture.layout.fillScreen = true;
  // A button with nothing bound, over the whole screen, keeps taps off the game beneath.
  auto& blocker = backdrop.add<ui::Button>();
  blocker.layout.fillScreen = true;
  blocker.image = &picture;
}

ui::Button& addCloseButton(Scene& scene, GameObject& root, AdOverlay& overlay) {
  GameObject& object = scene.create("AdCloseButton", &root);
  // Big enough for a finger on the smallest phone: 44 of its page's pixels on a screen 360 tall.
  const ui::Layout corner{{1.0f, 1.0f}, {-70.0f, -60.0f}, {96.0f, 88.0f}, false};
  // Picture, button and caption share one layout, so the area that takes the tap matches what is
  // drawn.
  auto& picture = object.add<ui::Image>();
  picture.sprite = "button";
  picture.layout = corner;
  auto& button = object.add<ui::Button>();
  button.layout = corner;
  button.image = &picture;
  auto& caption = scene.create("Caption", &object).add<ui::TextLabel>();
  caption.text = "X";
  caption.layout = corner;
  caption.fontSize = 40.0f;
  ui::bindOperation(button.onClick, overlay, "Close");
  return button;
}

}  // namespace

AdOverlay& AdOverlay::open(Scene& scene, bool rewarded, double seconds) {
  GameObject& root = scene.create("AdOverlay");
  root.add<ui::Canvas>().sortOrder = kSortOrder;
  auto& overlay = root.add<AdOverlay>();
  // Set before showSecondsLeft() below, which picks its wording by it. The countdown label must be
  // in place by then too, or the first count would not be written.
  overlay.rewarded = rewarded;
  addBackdrop(scene, root);
  addLabel(scene, root, "AdTitle", "Advertisement", {0.0f, 80.0f}, 48.0f);
  overlay.countdownText = &addLabel(scene, root, "AdCountdown", "", {0.0f, -20.0f}, 36.0f);
  overlay.closeButton = &addCloseButton(scene, root, overlay);
  overlay.showSecondsLeft(seconds);
  return overlay;
}

// The flag outlasts the hiding, so the request can still be read once the object is inactive.
void AdOverlay::Close() {
  closeRequested_ = true;
  gameObject().setActive(false);
}

void AdOverlay::showSecondsLeft(double seconds) {
  secondsLeft_ = static_cast<float>(seconds);
  // After finish() a late call still changes the stored seconds, but the closing text stays.
  if (countdownText && !finished_) {
    // Rounded up, so 4.2 seconds show as 5 and 0.3 as 1; zero appears only when no time is left.
    const int whole = static_cast<int>(std::ceil(seconds));
    countdownText->text = (rewarded ? "Reward in " : "Ad ends in ") + std::to_string(whole);
  }
}

// Ends the countdown for good, since nothing here clears the flag again. Calling it twice changes
// nothing more unless the seconds or the text were altered in between.
void AdOverlay::finish() {
  finished_ = true;
  secondsLeft_ = 0.0f;
  if (countdownText) {
    countdownText->text = rewarded ? "Reward earned" : "Ad over";
  }
}

}  // namespace bd::adnet
