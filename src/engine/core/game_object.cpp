/*
 * Keeps an object's transform as a local pose only and works out world values by walking up the
 * parents on each call, so moving a parent moves its children with nothing to update. World
 * setters do the reverse and store the value in the parent's space. Changes to activity, parent
 * and components are made first and reported to the scene afterwards, so its handlers see the new
 * state.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/scene.h"

namespace bd {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->active_) {
      return false;
    }
  }
  return !destroyed_;
}

void GameObject::setActive(bool active) {
  if (active_ == active || destroyed_) {
    return;
  }
  // An object under an inactive parent only flips its own flag here: its state in the hierarchy is
  // false before and after, so the scene is not told.
  const bool wasInHierarchy = activeInHierarchy();
  active_ = active;
  if (wasInHierarchy != activeInHierarchy()) {
    scene_->onActivationChanged(*this);
  }
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) {
    return;
  }
  for (const GameObject* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) {
      return;  // would make a cycle
    }
  }
  // The world pose has to be read while the old parent is still linked, since it is computed
  // through the parent chain.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  const Vec3 worldScale = lossyScale();
  const bool wasInHierarchy = activeInHierarchy();
  GameObject* oldParent = parent_;
  setParentRaw(parent);
  scene_->onParentChanged(*this, oldParent);
  if (keepWorld) {
    setPosition(worldPosition);
    setRotation(worldRotation);
    // A world scale of 6 under a parent scaled by 2 becomes a local 3; the floor keeps a zero
    // parent scale from dividing by zero.
    const Vec3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vec3(1.0f);
    local_.scale = worldScale / glm::max(parentScale, Vec3(1e-6f));
  }
  if (wasInHierarchy != activeInHierarchy()) {
    scene_->onActivationChanged(*this);
  }
}

void GameObject::setParentRaw(GameObject* parent) {
  if (parent_ != nullptr) {
    std::erase(parent_->children_, this);
  }
  parent_ = parent;
  if (parent_ != nullptr) {
    parent_->children_.push_back(this);
  }
}

void GameObject::setLocalPosition(Vec3 position) {
  local_.position = position;
}

void GameObject::setLocalRotation(Quat rotation) {
  local_.rotation = glm::normalize(rotation);
}

glm::mat4 GameObject::parentMatrix() const {
  return parent_ != nullptr ? parent_->worldMatrix() : glm::mat4(1.0f);
}

Quat GameObject::parentRotation() const {
  return parent_ != nullptr ? parent_->rotation() : Quat(1, 0, 0, 0);
}

glm::mat4 GameObject::worldMatrix() const {
  return parentMatrix() * math::toMatrix(local_);
}

// Pose by pose up the hierarchy, as the chain of matrices would carry the point, without the
// matrices: a crowd asks where its walkers are many times a frame.
Vec3 GameObject::pointToWorld(Vec3 local) const {
  const Vec3 inParent = local_.position + local_.rotation * (local_.scale * local);
  return parent_ != nullptr ? parent_->pointToWorld(inParent) : inParent;
}

// Undoes pointToWorld, outermost parent first. The conjugate stands for the inverse only while the
// rotation has unit length, which the rotation setters keep by normalizing.
Vec3 GameObject::pointFromWorld(Vec3 world) const {
  const Vec3 inParent = parent_ != nullptr ? parent_->pointFromWorld(world) : world;
  return (glm::conjugate(local_.rotation) * (inParent - local_.position)) / local_.scale;
}

Vec3 GameObject::position() const {
  return parent_ != nullptr ? parent_->pointToWorld(local_.position) : local_.position;
}

Quat GameObject::rotation() const {
  return parentRotation() * local_.rotation;
}

Vec3 GameObject::lossyScale() const {
  return parent_ != nullptr ? parent_->lossyScale() * local_.scale : local_.scale;
}

void GameObject::setPosition(Vec3 position) {
  local_.position = parent_ != nullptr ? parent_->pointFromWorld(position) : position;
}

void GameObject::setRotation(Quat rotation) {
  local_.rotation = glm::normalize(glm::inverse(parentRotation()) * rotation);
}

void GameObject::attach(std::unique_ptr<Component> component) {
  // The owner is set before the scene hears of the component, because gameObject() dereferences it
  // without a check.
  component->owner_ = this;
  Component& added = *component;
  components_.push_back(std::move(component));
  scene_->onComponentAdded(added);
}

}  // namespace bd
