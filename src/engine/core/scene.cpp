/*
 * Carries a scene's objects from creation to release and runs the hooks of their components.
 * Activation changes end in bringUp or bringDown, whose flags on the component make a repeated
 * call harmless. Starts, scheduled calls, routines and delayed destructions wait in lists; each
 * pass first takes out what it will work on, so hooks may add more meanwhile. Destroyed objects
 * stay in the graveyard until endFrame, which keeps the raw pointers of a running pass readable.
 * At a scene change unload comes first, then takeSurvivors and adoptTimers hand the rest to the
 * next scene.
 */
#include "engine/core/scene.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <exception>

#include "engine/core/registry.h"

namespace bd {

namespace {

// Parent before children, depth first. Callers walk the finished list, so a hook that changes the
// hierarchy does not disturb their loop.
void collect(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (GameObject* child : object.children()) {
    collect(*child, out);
  }
}

}  // namespace

Scene::Scene(SceneHost& host, std::string name, int index)
    : host_(&host), name_(std::move(name)), index_(index) {}

Scene::~Scene() = default;

GameObject& Scene::create(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& made = *objects_.back();
  if (parent != nullptr) {
    made.setParentRaw(parent);
  } else {
    // Only objects without a parent are listed here; onParentChanged keeps it so when an object
    // moves later.
    roots_.push_back(&made);
  }
  return made;
}

Template& Scene::addTemplate(std::string name, std::function<void(GameObject&)> build) {
  auto made = std::make_unique<Template>();
  made->name = std::move(name);
  made->build = std::move(build);
  templates_.push_back(std::move(made));
  return *templates_.back();
}

// With duplicate names the one added first wins.
const Template* Scene::findTemplate(std::string_view name) const {
  for (const auto& t : templates_) {
    if (t->name == name) {
      return t.get();
    }
  }
  return nullptr;
}

GameObject& Scene::instantiate(const Template& from, Vec3 position, Quat rotation,
                               GameObject* parent) {
  // Built inactive so that its components load once, after all of them are there.
  GameObject& made = create(from.name, parent);
  made.active_ = false;
  from.build(made);
  // Placed before it is switched on, so that onLoad and onEnable already see the final position
  // and rotation.
  made.setPosition(position);
  made.setRotation(rotation);
  made.setActive(true);
  return made;
}

void Scene::destroyNow(GameObject& object) {
  if (object.destroyed_) {
    return;
  }
  const bool wasActive = object.activeInHierarchy();
  std::vector<GameObject*> tree;
  collect(object, tree);
  // Marked first, so that a hook that destroys the same object again finds it going already.
  for (GameObject* o : tree) {
    o->destroyed_ = true;
  }
  // All disable hooks of the tree run before the first destroy hook. A tree that was already
  // inactive had its disable hooks when it was switched off.
  if (wasActive) {
    deactivateTree(object);
  }
  for (GameObject* o : tree) {
    for (const auto& c : o->components_) {
      endComponent(*c);
    }
    o->releaseLife();
  }
  GameObject* oldParent = object.parent_;
  object.setParentRaw(nullptr);
  onParentChanged(object, oldParent);
  // For a root, onParentChanged sees null on both sides and does nothing, so the entry is removed
  // here. For a former child, the destroyed_ mark has kept it from being listed as a root.
  std::erase(roots_, &object);
  bury(object);
}

// A component that never loaded gets no onDestroy, but its life is released all the same.
void Scene::endComponent(Component& c) {
  if (!c.alive()) {
    return;
  }
  const bool loaded = c.loaded_;
  c.loaded_ = false;  // the destroy hook runs once, even when it destroys again
  if (loaded) {
    c.onDestroy();
  }
  c.releaseLife();
}

void Scene::bury(GameObject& object) {
  std::vector<GameObject*> tree;
  collect(object, tree);
  for (GameObject* o : tree) {
    auto owned =
        std::find_if(objects_.begin(), objects_.end(), [o](const auto& p) { return p.get() == o; });
    if (owned != objects_.end()) {
      // Only ownership moves, the address stays: components_ may still point into this object
      // until endFrame drops the dead entries.
      graveyard_.push_back(std::move(*owned));
      objects_.erase(owned);
    }
  }
}

void Scene::destroy(GameObject& object, float delaySeconds) {
  // A negative delay counts as zero. At time 10 a delay of 2.5 gives 12.5, and the first endFrame
  // at or past that destroys the object.
  pendingDestroy_.push_back({&object, host_->clock().time + std::max(0.0f, delaySeconds)});
}

void Scene::destroy(Component& component) {
  if (!component.alive()) {
    return;
  }
  // Disabled before it is destroyed, so onDisable precedes onDestroy. The disable hook may itself
  // destroy the component; endComponent then finds it no longer alive and returns.
  bringDown(component);
  endComponent(component);
}

// The mark goes on the topmost ancestor because unload and takeSurvivors look only at roots, so
// the whole tree around the object survives.
void Scene::keepAcrossLoads(GameObject& object) {
  GameObject* root = &object;
  while (root->parent_ != nullptr) {
    root = root->parent_;
  }
  root->survivesLoads_ = true;
}

std::vector<GameObject*> Scene::inSceneOrder() const {
  std::vector<GameObject*> ordered;
  ordered.reserve(objects_.size());
  for (GameObject* root : roots_) {
    collect(*root, ordered);
  }
  return ordered;
}

GameObject* Scene::findByTag(std::string_view tag) const {
  for (GameObject* o : inSceneOrder()) {
    if (o->tag() == tag && o->activeInHierarchy()) {
      return o;
    }
  }
  return nullptr;
}

GameObject* Scene::findByName(std::string_view name) const {
  for (GameObject* o : inSceneOrder()) {
    if (o->name() == name) {
      return o;
    }
  }
  return nullptr;
}

// A copy, since hooks may add components during a pass and so reallocate components_.
std::vector<Component*> Scene::liveComponents() const {
  std::vector<Component*> live;
  live.reserve(components_.size());
  for (Component* c : components_) {
    if (c->alive()) {
      live.push_back(c);
    }
  }
  return live;
}

std::vector<Component*> Scene::componentsOf(const TypeInfo* type) const {
  std::vector<Component*> found;
  const TypeRegistry& types = host_->types();
  for (Component* c : liveComponents()) {
    const TypeInfo* info = types.of(*c);
    // A null type also accepts components without type information; a given type leaves those out.
    if (type == nullptr || (info != nullptr && info->isA(*type))) {
      found.push_back(c);
    }
  }
  return found;
}

// Lifecycle.

void Scene::load() {
  // Set before the walk, because bringUp does nothing while the scene is not loaded.
  loaded_ = true;
  for (GameObject* root : std::vector<GameObject*>(roots_)) {
    // Survivors from the last scene are loaded already; bringing them up again changes nothing.
    if (root->alive() && root->activeInHierarchy()) {
      activateTree(*root);
    }
  }
}

void Scene::onActivationChanged(GameObject& object) {
  if (!loaded_) {
    return;
  }
  if (object.activeInHierarchy()) {
    activateTree(object);
  } else {
    deactivateTree(object);
  }
}

void Scene::activateTree(GameObject& object) {
  std::vector<GameObject*> tree;
  collect(object, tree);
  for (GameObject* o : tree) {
    // Hooks may change the hierarchy while it is walked; each object is checked as it comes.
    if (!o->alive() || !o->activeInHierarchy()) {
      continue;
    }
    // Walked by index with the size read anew, since a hook may add a component to this object and
    // reallocate the list. Each component loads and enables before the next one loads.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      bringUp(*o->components_[i]);
    }
  }
}

void Scene::deactivateTree(GameObject& object) {
  std::vector<GameObject*> tree;
  collect(object, tree);
  for (GameObject* o : tree) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      bringDown(*o->components_[i]);
    }
  }
  // Routines end here rather than pause: switching the object on again does not bring them back.
  // Those already moved to resuming_ meet the same check in resumeRoutines.
  std::erase_if(routines_, [](const RunningRoutine& r) {
    return !r.owner || !r.owner->gameObject().activeInHierarchy();
  });
}

void Scene::bringUp(Component& c) {
  if (!loaded_ || !c.alive() || !c.gameObject().activeInHierarchy()) {
    return;
  }
  // A disabled component on an active object still loads; only onEnable and onStart wait for it to
  // be enabled.
  if (!c.loaded_) {
    c.loaded_ = true;
    c.onLoad();
  }
  // Checked again because onLoad may have destroyed or disabled the component or switched its
  // object off. The flag is set before the hook, so a nested call does not enable twice.
  if (c.alive() && c.enabled_ && !c.enableNotified_ && c.gameObject().activeInHierarchy()) {
    c.enableNotified_ = true;
    c.onEnable();
    if (c.alive() && !c.started_) {
      queueStart(c);
    }
  }
}

void Scene::bringDown(Component& c) {
  // onDisable runs only to match an earlier onEnable.
  if (c.enableNotified_) {
    c.enableNotified_ = false;
    c.onDisable();
  }
}

void Scene::onEnabledChanged(Component& c) {
  if (c.enabled_) {
    bringUp(c);
  } else {
    bringDown(c);
  }
}

void Scene::onComponentAdded(Component& c) {
  // The number comes from the host and keeps rising across scenes, so adding at the end leaves
  // components_ sorted by it.
  c.sequence_ = host_->nextSequence();
  components_.push_back(&c);
  bringUp(c);
}

void Scene::onParentChanged(GameObject& object, GameObject* oldParent) {
  if (oldParent == nullptr && object.parent_ != nullptr) {
    std::erase(roots_, &object);
  } else if (oldParent != nullptr && object.parent_ == nullptr && !object.destroyed_) {
    roots_.push_back(&object);
  }
}

void Scene::queueStart(Component& c) {
  // A component switched off and on again before its start is queued just once.
  if (!c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(&c);
  }
}

void Scene::runStarts() {
  // Starting may make objects whose components start in the same pass.
  while (!startQueue_.empty()) {
    std::vector<Ref<Component>> batch = std::move(startQueue_);
    startQueue_.clear();
    for (const Ref<Component>& ref : batch) {
      Component* c = ref.get();
      if (c == nullptr) {
        continue;
      }
      // Cleared even when the start is skipped, so that a component disabled in the meantime can
      // queue again when it is next enabled.
      c->startQueued_ = false;
      if (!c->started_ && c->enableNotified_) {
        c->started_ = true;
        c->onStart();
      }
    }
  }
}

void Scene::callHooks(void (Component::*hook)()) {
  for (Component* c : liveComponents()) {
    // An earlier hook in this pass may have destroyed or disabled this one. Components made during
    // the pass are not in the list and wait for the next.
    if (c->alive() && c->enableNotified_ && c->started_) {
      (c->*hook)();
    }
  }
}

void Scene::runPhysicsStep() {
  callHooks(&Component::onPhysicsStep);
}
void Scene::runFrame() {
  callHooks(&Component::onFrame);
}
void Scene::runLateFrame() {
  callHooks(&Component::onLateFrame);
}

// Timers.

void Scene::invoke(Component& target, std::string operation, float delay, float repeatEvery) {
  scheduled_.push_back(
      {&target, std::move(operation), host_->clock().time + std::max(0.0f, delay), repeatEvery});
}

void Scene::cancelInvoke(Component& target, std::string_view operation) {
  std::erase_if(scheduled_, [&](const Scheduled& s) {
    return s.target.get() == &target && (operation.empty() || s.operation == operation);
  });
}

bool Scene::isInvoking(const Component& target, std::string_view operation) const {
  // A one-shot call leaves the list before it runs, so from inside it this is false unless it was
  // scheduled anew.
  return std::any_of(scheduled_.begin(), scheduled_.end(), [&](const Scheduled& s) {
    return s.target.get() == &target && (operation.empty() || s.operation == operation);
  });
}

void Scene::runWaiting() {
  runScheduled();
  resumeRoutines();
}

void Scene::runScheduled() {
  const double now = host_->clock().time;
  std::vector<Scheduled> due;
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    if (!it->target) {
      it = scheduled_.erase(it);
    } else if (it->due <= now) {
      due.push_back(*it);
      if (it->repeatEvery > 0) {
        // Counted from the old due time, not from now, so the rhythm does not drift. Due at 1.0,
        // every 0.5, seen at 1.7: one call now and due becomes 1.5; the next pass calls again and
        // sets 2.0.
        it->due += it->repeatEvery;
        ++it;
      } else {
        it = scheduled_.erase(it);
      }
    } else {
      ++it;
    }
  }
  for (const Scheduled& s : due) {
    Component* target = s.target.get();
    // A scheduled call does not run on an inactive object, as the call would not in the game.
    if (target == nullptr || !target->gameObject().activeInHierarchy()) {
      // Only this call is dropped; a repeating entry already has its next due time.
      continue;
    }
    const TypeInfo* info = host_->types().of(*target);
    const OperationInfo* op = info != nullptr ? info->operation(s.operation) : nullptr;
    if (op == nullptr || !op->call(*target, std::nullopt)) {
      spdlog::error("scheduled call '{}' has no operation on {}", s.operation,
                    target->gameObject().name());
    }
  }
}

void Scene::startRoutine(Component& owner, Routine routine) {
  if (!routine.valid() || !owner.gameObject().activeInHierarchy()) {
    return;
  }
  // Must precede the first resume, since WaitSeconds reads the clock from the promise as it
  // suspends.
  routine.bind(host_->clock());
  // The first stretch of the routine runs right here and may destroy its owner, hence the Ref
  // checked afterwards.
  Ref<Component> ownerRef = &owner;
  routine.resume();
  if (auto error = routine.error()) {
    spdlog::error("a waiting routine of {} failed", owner.gameObject().name());
    return;
  }
  if (!routine.done() && ownerRef) {
    routines_.push_back({ownerRef, std::move(routine), host_->clock().frameCount});
  }
}

void Scene::stopRoutines(const Component& owner) {
  std::erase_if(routines_, [&](const RunningRoutine& r) { return r.owner.get() == &owner; });
  // A routine may stop its owner's routines while they are being resumed.
  for (RunningRoutine& r : resuming_) {
    if (r.owner.get() == &owner) {
      // Only the owner is cleared. Erasing the entry would upset the loop in resumeRoutines and
      // could destroy a coroutine while it is executing.
      r.owner = nullptr;
    }
  }
}

void Scene::resumeRoutines() {
  // Moved aside so that startRoutine can add to routines_ during the loop.
  resuming_ = std::move(routines_);
  routines_.clear();
  std::vector<RunningRoutine> kept;
  const int64_t frame = host_->clock().frameCount;
  for (RunningRoutine& r : resuming_) {
    if (!r.owner || !r.owner->gameObject().activeInHierarchy()) {
      continue;
    }
    // At most one resume a frame: a routine that suspended in frame 7 waits until frame 8 even if
    // its result is ready.
    if (r.suspendedIn < frame && r.routine.ready()) {
      r.routine.resume();
      r.suspendedIn = frame;
      if (r.routine.error()) {
        spdlog::error("a waiting routine of {} failed",
                      r.owner ? r.owner->gameObject().name() : std::string("a destroyed object"));
        continue;
      }
    }
    if (!r.routine.done() && r.owner) {
      kept.push_back(std::move(r));
    }
  }
  // Destroys the coroutines not kept: finished, failed, stopped, or without an active owner.
  resuming_.clear();
  // Routines started while these ran come after them.
  for (RunningRoutine& started : routines_) {
    kept.push_back(std::move(started));
  }
  routines_ = std::move(kept);
}

// End of frame and scene changes.

void Scene::endFrame() {
  const double now = host_->clock().time;
  std::vector<Ref<GameObject>> due;
  std::erase_if(pendingDestroy_, [&](const PendingDestroy& p) {
    if (!p.object) {
      return true;
    }
    if (p.due <= now) {
      due.push_back(p.object);
      return true;
    }
    return false;
  });
  for (const Ref<GameObject>& object : due) {
    // Destroying an earlier entry may have taken this one along, as a parent does its child.
    if (object) {
      destroyNow(*object);
    }
  }
  // The list lets go of the dead before their memory goes.
  std::erase_if(components_, [](const Component* c) { return !c->alive(); });
  graveyard_.clear();
}

void Scene::unload() {
  unloading_ = true;
  // A copy, because destroyNow erases from roots_.
  for (GameObject* root : std::vector<GameObject*>(roots_)) {
    if (root->alive() && !root->survivesLoads_) {
      destroyNow(*root);
    }
  }
  // What is left belongs to survivors, whose timers and routines go on in the next scene.
  std::erase_if(routines_, [](const RunningRoutine& r) { return !r.owner; });
  std::erase_if(scheduled_, [](const Scheduled& s) { return !s.target; });
  std::erase_if(pendingDestroy_, [](const PendingDestroy& p) { return !p.object; });
}

void Scene::end() {
  for (GameObject* root : std::vector<GameObject*>(roots_)) {
    if (root->alive()) {
      destroyNow(*root);
    }
  }
}

std::vector<std::unique_ptr<GameObject>> Scene::takeSurvivors() {
  std::vector<std::unique_ptr<GameObject>> survivors;
  std::vector<GameObject*> kept;
  for (GameObject* root : roots_) {
    if (root->alive() && root->survivesLoads_) {
      collect(*root, kept);
    }
  }
  for (GameObject* o : kept) {
    auto owned =
        std::find_if(objects_.begin(), objects_.end(), [o](const auto& p) { return p.get() == o; });
    if (owned != objects_.end()) {
      survivors.push_back(std::move(*owned));
      objects_.erase(owned);
    }
  }
  std::erase_if(roots_, [](GameObject* r) { return r->survivesLoads_; });
  // The objects now belong to the caller, so this scene must keep no pointers to their components.
  std::erase_if(components_, [&](Component* c) {
    return std::find(kept.begin(), kept.end(), &c->gameObject()) != kept.end();
  });
  return survivors;
}

// Replaces this scene's lists instead of merging, so it has to come before the scene gets timers
// of its own.
void Scene::adoptTimers(Scene& from) {
  routines_ = std::move(from.routines_);
  scheduled_ = std::move(from.scheduled_);
  pendingDestroy_ = std::move(from.pendingDestroy_);
}

void Scene::adoptSurvivors(std::vector<std::unique_ptr<GameObject>> survivors) {
  for (auto& object : survivors) {
    object->scene_ = this;
    if (object->parent_ == nullptr) {
      roots_.push_back(object.get());
    }
    for (const auto& c : object->components_) {
      if (c->alive()) {
        components_.push_back(c.get());
      }
    }
    objects_.push_back(std::move(object));
  }
  // Restores creation order if this scene already has components: 40 and 41 followed by survivors
  // 3 and 7 become 3, 7, 40, 41.
  std::sort(components_.begin(), components_.end(),
            [](const Component* a, const Component* b) { return a->sequence_ < b->sequence_; });
}

}  // namespace bd
