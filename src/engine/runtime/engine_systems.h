#pragma once

#include <cstddef>
#include <type_traits>

namespace bd {

// A fixed list of systems, in the order they are made and stepped.
template <class... Kinds>
struct SystemList {
  static constexpr size_t count = sizeof...(Kinds);

  // Where T stands in the list; `count` when it is not one of them.
  template <class T>
  static constexpr size_t indexOf() {
    constexpr bool matches[] = {std::is_same_v<T, Kinds>...};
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
