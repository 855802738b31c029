#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/value.h"

namespace bd::anim {

// The named parameters that drive an object's animation: bools, floats, integers and triggers.
// Game code sets them; the animation that plays (ProceduralPose on the capsule people) reads them.
// A trigger stays set until the animation that reacts to it takes it, as a one-shot request.
class AnimationController : public Component {
 public:
  void setBool(std::string_view name, bool value);
  void setFloat(std::string_view name, float value);
  void setInteger(std::string_view name, int value);
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);

  // An absent parameter reads false, 0 or unset.
  bool getBool(std::string_view name) const;
  float getFloat(std::string_view name) const;
  int getInteger(std::string_view name) const;
  bool triggerSet(std::string_view name) const;
  // Takes a set trigger, so the reaction starts once: true when it was set.
  bool takeTrigger(std::string_view name);
  // How often the trigger was set since the component was made, taken or not.
  int triggerCount(std::string_view name) const;

  // Every parameter as "name=value" in name order, separated by spaces: "Attack=2 hor=0.5
  // idle=true". A trigger shows its count. Scripts and logs read this.
  std::string describe() const;
  // The parameter as a script reads it (a trigger: whether it is set); nothing when no parameter
  // of any kind has that name.
  std::optional<Value> parameter(std::string_view name) const;
  static void describe(TypeBuilder<AnimationController>& type);

 private:
  struct Trigger {
    bool set = false;
    int count = 0;
  };
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, int, std::less<>> integers_;
  std::map<std::string, Trigger, std::less<>> triggers_;
};

}  // namespace bd::anim
