/*
 * Turns the key count into what the scene shows, checked anew every frame: the completion label,
 * the count text and the removal of the leftover keys. The count is raised from outside, through
 * the published instance.
 */
#include "game/missions/key_finder.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/core/type_builder.h"
#include "game/common/shown_parts.h"

namespace bd::game {

Published<KeyFinder> KeyFinder::instance;

namespace {

constexpr int kKeysHidden = 10;

}  // namespace

void KeyFinder::onStart() {
  instance = this;
}

void KeyFinder::onFrame() {
  const bool complete = keyFound >= kKeysHidden;
  // Set every frame from the count, so the label hides again if keyFound falls below 10, while
  // isFinished stays set.
  setObjectShown(FounderOverText, complete);
  showCount();
  if (complete) {
    isFinished = true;
  }
  // Tests the flag, not the count: isFinished set from outside removes the keys even at 3 of 10.
  if (isFinished) {
    removeKeys();
  }
}

void KeyFinder::showCount() {
  if (Checker) {
    Checker->text = std::to_string(keyFound) + " / " + std::to_string(kKeysHidden);
  }
}

void KeyFinder::removeKeys() {
  // Once the keys are gone the reference reads null, so asking again does nothing.
  if (keyPapka) {
    scene().destroy(*keyPapka);
  }
}

void KeyFinder::describe(TypeBuilder<KeyFinder>& type) {
  type.computed(
          "instance", FieldKind::Reference,
          [](KeyFinder& c) { return static_cast<Component*>(KeyFinder::instance.in(c.engine())); })
      .field("keyFound", &KeyFinder::keyFound)
      .field("isFinished", &KeyFinder::isFinished)
      .field("FounderOverText", &KeyFinder::FounderOverText)
      .field("Checker", &KeyFinder::Checker)
      .field("keyPapka", &KeyFinder::keyPapka);
}

}  // namespace bd::game
