#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace bd {

class Scene;

// A scene object: a name, a tag, an active flag, a place in the hierarchy, a transform and the
// components it owns.
class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  Scene& scene() const { return *scene_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  // Activation and deactivation run the components' hooks (load, enable, disable) at once, so
  // a component switched on by a script or a button behaves as one that was on from the start.
  void setActive(bool active);

  bool survivesLoads() const { return survivesLoads_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  // keepWorld keeps the world placement; otherwise the local values stay.
  void setParent(GameObject* parent, bool keepWorld = true);

  // Transform, in local space (relative to the parent) and in world space.
  Vec3 localPosition() const { return local_.position; }
  Quat localRotation() const { return local_.rotation; }
  Vec3 localScale() const { return local_.scale; }
  void setLocalPosition(Vec3 position);
  void setLocalRotation(Quat rotation);
  void setLocalScale(Vec3 scale) { local_.scale = scale; }
  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return math::toEuler(rotation()); }
  Vec3 lossyScale() const;
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);
  void setEulerAngles(Vec3 degrees) { setRotation(math::fromEuler(degrees)); }
  glm::mat4 worldMatrix() const;
  Vec3 forward() const { return math::forward(rotation()); }
  // A point given in this object's space, in the world's, and back.
  Vec3 pointToWorld(Vec3 local) const;
  Vec3 pointFromWorld(Vec3 world) const;

  // Components.
  template <class T, class... Args>
  T& add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    attach(std::move(component));
    return added;
  }
  template <class T>
  T* get() const {
    for (const auto& c : components_) {
      if (auto* found = dynamic_cast<T*>(c.get()); found != nullptr && found->alive()) {
        return found;
      }
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;

  void attach(std::unique_ptr<Component> component);
  void setParentRaw(GameObject* parent);
  glm::mat4 parentMatrix() const;
  Quat parentRotation() const;

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool active_ = true;
  bool survivesLoads_ = false;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  math::Pose local_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace bd
