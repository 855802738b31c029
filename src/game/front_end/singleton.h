#pragma once

#include <string>
#include <typeindex>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/published.h"
#include "engine/core/scene.h"

namespace bd::game {

namespace singleton_support {

// The name a made instance's object gets: the component's registered type name.
std::string objectNameFor(const Scene& scene, std::type_index type);
// Makes `object` a top-level object that survives scene loads.
void keepForTheRun(GameObject& object);

}  // namespace singleton_support

// A base for components of which at most one may exist: `class RateManager : public
// Singleton<RateManager>`. Whichever loads first is the one; a later one removes its object.
template <class T>
class Singleton : public Component {
 public:
  // The one instance survives scene loads.
  bool dontDestroy = false;

  // The registered instance. When there is none, the first one on an active object of `scene`
  // is taken, and when there is none of those either, one is made on a new object.
  static T& Instance(Scene& scene) {
    T* registered = m_instance.in(scene.engine());
    if (registered == nullptr) {
      registered = firstActive(scene);
      if (registered == nullptr) {
        GameObject& made = scene.create(singleton_support::objectNameFor(scene, typeid(T)));
        registered = &made.template add<T>();
      }
      m_instance = registered;
    }
    return *registered;
  }

  // The instance registered in `engine`, or null; it never makes one.
  static T* registeredInstance(const Engine& engine) { return m_instance.in(engine); }

  void onLoad() override {
    if (T* registered = m_instance.in(engine()); registered != nullptr && registered != this) {
      scene().destroy(gameObject());
      return;
    }
    m_instance = static_cast<T*>(this);
    if (dontDestroy) {
      singleton_support::keepForTheRun(gameObject());
    }
  }

 private:
  static T* firstActive(Scene& scene) {
    for (T* candidate : scene.findAll<T>()) {
      if (candidate->gameObject().activeInHierarchy()) {
        return candidate;
      }
    }
    return nullptr;
  }

  inline static Published<T> m_instance;
};

}  // namespace bd::game
