#pragma once

#include <cstddef>
#include <type_traits>

namespace bd {

class Scene;
class GameObject;

// Something stepped by the engine besides the components, such as the physics world or pending
// web requests.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void physicsStep(Scene& /*scene*/, float /*step*/) {}
  // Around the physics steps of a frame: before the first of them (only when one runs), and after
  // the last, with how far game time has run past that step, as a fraction of a step (0..1).
  virtual void beforePhysicsSteps(Scene& /*scene*/) {}
  virtual void afterPhysicsSteps(Scene& /*scene*/, float /*stepFraction*/) {}
  virtual void frame(Scene& /*scene*/) {}
  // True while work is in flight that a scripted run should wait for.
  virtual bool busy() const { return false; }
  // An object was put somewhere by hand; a body that follows it stops there.
  virtual void objectPlaced(GameObject& /*object*/) {}
  // Called on every scene load, once the last scene's own objects are gone (its survivors stay)
  // and before the next one is built: whatever a scene set up here goes back to how a new engine
  // has it, so that no scene sees what the one before it left.
  virtual void betweenScenes() {}
};

// A fixed list of systems, in the order they are made and stepped.
template <class... Systems>
struct SystemList {
  static constexpr size_t count = sizeof...(Systems);

  // Where T stands in the list; `count` when it is not one of them.
  template <class T>
  static constexpr size_t indexOf() {
    constexpr bool matches[] = {std::is_same_v<T, Systems>...};
    for (size_t i = 0; i < count; ++i) {
      if (matches[i]) {
        return i;
      }
    }
    return count;
  }
};

namespace physics {
class PhysicsWorld;
}
namespace nav {
class NavWorld;
}
namespace net {
class WebClient;
class Links;
}  // namespace net
namespace adnet {
class StandInNetwork;
}

// Every system the engine has: made with it in this order, stepped in this order and ended in
// the reverse. Physics comes first: it alone has work in the fixed steps, and an object placed by
// hand has its body moved before navigation seats its agent again. Navigation and the web client
// serve what the components asked of them during the frame. The ad network comes last because its
// events run the game's own handlers: what those ask of the others (a walk, a web request) is
// taken up in the next frame, as a request from any component's late hook is.
using EngineSystems = SystemList<physics::PhysicsWorld, nav::NavWorld, net::WebClient, net::Links,
                                 adnet::StandInNetwork>;

}  // namespace bd
