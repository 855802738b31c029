/*
 * Every call here goes through the owner, so a component has to be attached to an object before
 * any real change or lookup.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace bd {

Scene& Component::scene() const {
  return owner_->scene();
}

Engine& Component::engine() const {
  return owner_->scene().engine();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) {
    return;
  }
  enabled_ = enabled;
  owner_->scene().onEnabledChanged(*this);
}

}  // namespace bd
