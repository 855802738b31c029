#pragma once

#include <string>
#include <typeindex>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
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
    if (!m_instance) {
      T* found = firstActive(scene);
      if (found == nullptr) {
        GameObject& made = scene.create(singleton_support::objectNameFor(scene, typeid(T)));
        found = &made.template add<T>();
      }
      m_instance = found;
    }
    return *m_instance;
  }

  // The registered instance, or null; it never makes one.
  static T* registeredInstance() { return m_instance.get(); }

  void onLoad() override {
    if (m_instance && m_instance.get() != this) {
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

  inline static Ref<T> m_instance;
};

}  // namespace bd::game
