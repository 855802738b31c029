#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scene_host.h"
#include "engine/core/template.h"

namespace bd {

struct TypeInfo;

// The running scene: owns its objects, runs their lifecycle, and keeps the scene's timers.
class Scene {
 public:
  Scene(SceneHost& host, std::string name, int index);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return host_->engine(); }
  // What the scene shares with the rest of the run; a subsystem's component finds its system
  // here by type.
  SceneHost& host() const { return *host_; }
  template <class T>
  T& system() const {
    return host_->system<T>();
  }
  Clock& clock() const { return host_->clock(); }
  Random& random() const { return host_->random(); }
  const TypeRegistry& types() const { return host_->types(); }
  const std::string& name() const { return name_; }
  int index() const { return index_; }
  bool loaded() const { return loaded_; }
  // True from the moment the scene starts to go, so that a hook can tell its object being put
  // away with the scene from its object being switched off while the scene runs.
  bool unloading() const { return unloading_; }

  // Objects. An object made while the scene runs loads at once when it is active.
  GameObject& create(std::string name, GameObject* parent = nullptr);
  Template& addTemplate(std::string name, std::function<void(GameObject&)> build);
  const Template* findTemplate(std::string_view name) const;
  GameObject& instantiate(const Template& from, Vec3 position, Quat rotation,
                          GameObject* parent = nullptr);

  // Destruction: now, at the end of this frame, or after a delay of game time.
  void destroyNow(GameObject& object);
  void destroy(GameObject& object, float delaySeconds = 0.0f);
  void destroy(Component& component);
  void keepAcrossLoads(GameObject& object);

  // Finding.
  const std::vector<GameObject*>& roots() const { return roots_; }
  // Every live object, depth first from the roots in order.
  std::vector<GameObject*> inSceneOrder() const;
  GameObject* findByTag(std::string_view tag) const;  // active in the hierarchy only
  GameObject* findByName(std::string_view name) const;
  // Live components in creation order; `type` null means all.
  std::vector<Component*> componentsOf(const TypeInfo* type) const;
  template <class T>
  std::vector<T*> findAll() const {
    std::vector<T*> found;
    for (Component* c : liveComponents()) {
      if (auto* t = dynamic_cast<T*>(c)) {
        found.push_back(t);
      }
    }
    return found;
  }

  // Scheduled calls of a component's public operation by name, in game time.
  void invoke(Component& target, std::string operation, float delay, float repeatEvery = -1.0f);
  void cancelInvoke(Component& target, std::string_view operation = {});
  bool isInvoking(const Component& target, std::string_view operation) const;

  // Waiting routines, resumed on the main thread; they end with their component's object.
  void startRoutine(Component& owner, Routine routine);
  void stopRoutines(const Component& owner);
  size_t routineCount() const { return routines_.size(); }

  // Called by the engine.
  void load();  // the whole built scene loads: every active object's components load and enable
  void runStarts();
  void runPhysicsStep();
  void runFrame();
  void runLateFrame();
  void runWaiting();  // scheduled calls that are due, then waiting routines that are due
  void endFrame();
  void unload();  // every component is disabled and destroyed, except those that survive
  void end();     // after unload when the engine ends: the survivors go the same way
  std::vector<std::unique_ptr<GameObject>> takeSurvivors();
  void adoptSurvivors(std::vector<std::unique_ptr<GameObject>> survivors);
  // The survivors' scheduled calls, routines and pending destructions, after an unload.
  void adoptTimers(Scene& from);

  // Used by objects and components to keep their lifecycle consistent.
  void onActivationChanged(GameObject& object);
  void onEnabledChanged(Component& component);
  void onComponentAdded(Component& component);
  void onParentChanged(GameObject& object, GameObject* oldParent);

 private:
  struct Scheduled {
    Ref<Component> target;
    std::string operation;
    double due = 0;
    float repeatEvery = -1;
  };
  struct PendingDestroy {
    Ref<GameObject> object;
    double due = 0;
  };
  struct RunningRoutine {
    Ref<Component> owner;
    Routine routine;
    int64_t suspendedIn = 0;  // the frame it last waited in; it resumes in a later one
  };

  std::vector<Component*> liveComponents() const;
  void activateTree(GameObject& object);
  void deactivateTree(GameObject& object);
  void bringUp(Component& component);
  void bringDown(Component& component);
  void queueStart(Component& component);
  void bury(GameObject& object);
  void endComponent(Component& component);
  void callHooks(void (Component::*hook)());
  void runScheduled();
  void resumeRoutines();

  SceneHost* host_;
  std::string name_;
  int index_;
  bool loaded_ = false;
  bool unloading_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> graveyard_;
  std::vector<GameObject*> roots_;
  std::vector<Component*> components_;  // creation order; dead entries dropped at frame end
  std::vector<Ref<Component>> startQueue_;
  std::vector<std::unique_ptr<Template>> templates_;
  std::vector<Scheduled> scheduled_;
  std::vector<PendingDestroy> pendingDestroy_;
  std::vector<RunningRoutine> routines_;
  std::vector<RunningRoutine> resuming_;  // the routines being resumed this frame
};

}  // namespace bd
