/*
 * Finds what a subject names in the running game and returns its value together with a way to
 * write it. resolve gets a starting Target from the root, then lets the Walker turn each Target
 * into the next, member by member, until the path ends or a step fails. Errors are either fatal,
 * for names that cannot exist, or absent, for things the current game state lacks. Write functions
 * keep pointers and references to components, objects and engine parts, so a Target must be used
 * while those still live.
 */
#include "engine/automation/subject_resolver.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/automation/script_operation.h"
#include "engine/automation/value_compare.h"
#include "engine/core/type_builder.h"
#include "engine/math/rotation.h"
#include "engine/prefs/pref_store.h"
#include "engine/runtime/engine.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets.h"

namespace bd::automation {

namespace {

ResolveError fatal(std::string message) {
  return {true, std::move(message)};
}
// The same subject may be found later, so the message tells the state met, such as `0 active
// Money`.
ResolveError absent(std::string message) {
  return {false, std::move(message)};
}

// A write that reads the text as an M and hands the value on; text that does not read as an M
// is malformed and changes nothing. `use` may answer for itself, or return nothing for Ok.
template <class M, class Use>
WriteResult parseThen(std::string_view text, Use use) {
  M value{};
  if (!FieldTraits<M>::write(value, text)) {
    return WriteResult::Malformed;
  }
  // A void result cannot be returned as a WriteResult, so the two kinds of `use` need separate
  // branches at compile time. `use` gets the parsed value as an lvalue and may move from it.
  if constexpr (std::is_void_v<std::invoke_result_t<Use&, M&>>) {
    use(value);
    return WriteResult::Ok;
  } else {
    return use(value);
  }
}

// What a member after a scene object may name besides a component type; objectMember and
// objectWidgetMember answer each of these.
constexpr std::array<std::string_view, 13> kObjectMembers = {
    "active", "activeInHierarchy", "position", "rotation", "up",   "forward", "tag", "name",
    "text",   "interactable",      "fill",     "sprite",   "value"};

std::string typeName(const Engine& engine, const Component& c) {
  const TypeInfo* info = engine.types().of(c);
  return info != nullptr ? info->name : "component";
}

// Steps from one cursor to the next along the members of a subject.
class Walker {
 public:
  explicit Walker(Engine& engine) : engine_(engine) {}

  Resolved root(const SubjectPath& path);
  // `next` is the member after `m`, or null at the end of the path. When a step uses up both, it
  // sets `consumedNext` and the caller must skip one; otherwise it leaves the flag alone.
  Resolved member(Target from, const Member& m, const Member* next, bool& consumedNext);
  std::optional<ResolveError> unknownOnAbsent(const SubjectPath& path) const;

 private:
  Resolved fromValue(Value value, std::function<WriteResult(std::string_view)> write);
  Resolved componentMember(Component& c, const Member& m, const Member* next, bool& consumedNext);
  Resolved objectMember(GameObject& o, const Member& m);
  Resolved vectorMember(const Target& from, const Member& m);
  Resolved indexed(Component& c, const FieldInfo& field, const Member& m);
  const TypeInfo* type(const std::string& name) const { return engine_.types().find(name); }
  std::optional<std::string> unknownMember(const TypeInfo& info, const Member& m) const;

  Engine& engine_;
};

// A component value also fills in its game object, so later steps can fall back on the object. A
// null pointer leaves both fields empty, which makes member pass over its component and object
// branches.
Resolved Walker::fromValue(Value value, std::function<WriteResult(std::string_view)> write) {
  Target t;
  t.value = value;
  t.write = std::move(write);
  if (auto* c = std::get_if<Component*>(&value); c != nullptr && *c != nullptr) {
    t.component = *c;
    t.object = &(*c)->gameObject();
  } else if (auto* o = std::get_if<GameObject*>(&value); o != nullptr && *o != nullptr) {
    t.object = *o;
  }
  return t;
}

Resolved Walker::root(const SubjectPath& path) {
  Scene& scene = engine_.scene();
  switch (path.root) {
    case RootKind::Type: {
      const TypeInfo* info = type(path.rootName);
      if (info == nullptr) {
        return fatal("there is no type '" + path.rootName + "'");
      }
      // The plain type name is only clear when exactly one instance is active. `only` ends up as
      // the last active one found, which is used just when the count is 1; two active instances
      // give `2 active Money`.
      Component* only = nullptr;
      int active = 0;
      for (Component* c : scene.componentsOf(info)) {
        if (c->gameObject().activeInHierarchy()) {
          only = c;
          ++active;
        }
      }
      if (active != 1) {
        return absent(std::to_string(active) + " active " + path.rootName);
      }
      return fromValue(only, nullptr);
    }
    case RootKind::TypeIndex: {
      const TypeInfo* info = type(path.rootName);
      if (info == nullptr) {
        return fatal("there is no type '" + path.rootName + "'");
      }
      // Unlike the plain type root, this does not ask whether the object is active. The index
      // starts at 0, so with two instances `#1` is the last and `#2` is absent.
      const auto all = scene.componentsOf(info);
      if (path.index < 0 || static_cast<size_t>(path.index) >= all.size()) {
        return absent("only " + std::to_string(all.size()) + " " + path.rootName);
      }
      return fromValue(all[static_cast<size_t>(path.index)], nullptr);
    }
    case RootKind::Tag: {
      GameObject* o = scene.findByTag(path.rootName);
      if (o == nullptr) {
        return absent("no active object tagged " + path.rootName);
      }
      return fromValue(o, nullptr);
    }
    case RootKind::Name: {
      GameObject* o = scene.findByName(path.rootName);
      if (o == nullptr) {
        return absent("no object named " + path.rootName);
      }
      return fromValue(o, nullptr);
    }
    case RootKind::PrefInt: {
      prefs::PrefStore& store = engine_.prefs();
      // The write function can outlive `path`, so it needs its own copy of the key.
      const std::string key = path.rootName;
      return fromValue(static_cast<int64_t>(store.getInt(key)), [&store, key](std::string_view t) {
        return parseThen<int32_t>(t, [&store, &key](int32_t v) { store.setInt(key, v); });
      });
    }
    case RootKind::PrefStr: {
      prefs::PrefStore& store = engine_.prefs();
      const std::string key = path.rootName;
      return fromValue(store.getString(key), [&store, key](std::string_view t) {
        // A string preference takes the text as it stands, so this write has no malformed case.
        store.setString(key, t);
        return WriteResult::Ok;
      });
    }
    case RootKind::Scene:
      return fromValue(scene.name(), nullptr);
    case RootKind::TimeScale: {
      Clock& clock = engine_.clock();
      return fromValue(clock.timeScale, [&clock](std::string_view t) {
        return parseThen<float>(t, [&clock](float v) {
          // Negative scales are refused before the clock is touched; 0 is accepted.
          if (v < 0) {
            return WriteResult::Malformed;
          }
          clock.timeScale = v;
          return WriteResult::Ok;
        });
      });
    }
    case RootKind::Clickable:
      // An operation the registry does not know is a script fault. Once it is known, the result is
      // a plain true or false about the buttons in the scene.
      if (std::optional<std::string> unknown =
              unknownButtonOperation(engine_.types(), path.rootName)) {
        return fatal(*unknown);
      }
      return fromValue(
          ui::UiSystem::findBound(scene, ui::EventKind::Click, path.rootName) != nullptr, nullptr);
    case RootKind::Count: {
      const TypeInfo* info = type(path.rootName);
      if (info == nullptr) {
        return fatal("there is no type '" + path.rootName + "'");
      }
      // No instances is a valid answer of 0 here, not an absent subject, and inactive objects are
      // not filtered out.
      return fromValue(static_cast<int64_t>(scene.componentsOf(info).size()), nullptr);
    }
  }
  // Each RootKind returns in the switch, so this is reached only by a value outside the
  // enumeration.
  return fatal("unknown subject");
}

// A member that no instance of the type can have, told from the registry alone, so that a typo
// is a script fault even while the type has no instance to ask. Types with members beyond their
// fields are left to their instances.
std::optional<std::string> Walker::unknownMember(const TypeInfo& info, const Member& m) const {
  if (info.extraMember) {
    return std::nullopt;
  }
  // These index rules and messages match those in componentMember and indexed, so the same mistake
  // reads the same with or without an instance. Keep them in step.
  if (const FieldInfo* field = info.field(m.name)) {
    if (field->kind == FieldKind::Array && m.indices.size() != 1) {
      return "'" + m.name + "' takes one index";
    }
    if (field->kind != FieldKind::Array && !m.indices.empty()) {
      return "'" + m.name + "' is not an array";
    }
    return std::nullopt;
  }
  // These names are answered by the component or its game object. Whether a given object has such
  // a component or widget depends on the instance, so they pass here.
  const bool onObject =
      m.name == "enabled" || type(m.name) != nullptr ||
      std::find(kObjectMembers.begin(), kObjectMembers.end(), m.name) != kObjectMembers.end();
  if (onObject) {
    return std::nullopt;
  }
  return info.name + " has no field '" + m.name + "'";
}

// The first member of a type's root must be one the type can have, found or not.
std::optional<ResolveError> Walker::unknownOnAbsent(const SubjectPath& path) const {
  // Only these two roots name a type before anything is found. For a tag or a name, the components
  // behind it are unknown until the object exists.
  if ((path.root != RootKind::Type && path.root != RootKind::TypeIndex) || path.members.empty()) {
    return std::nullopt;
  }
  const TypeInfo* info = type(path.rootName);
  if (info == nullptr) {
    // The root step has already reported an unknown type as fatal, and nullopt lets that error
    // stand.
    return std::nullopt;
  }
  // Later members hang on values read from an instance, so only the first can be judged without
  // one.
  if (std::optional<std::string> unknown = unknownMember(*info, path.members.front())) {
    return fatal(std::move(*unknown));
  }
  return std::nullopt;
}

Resolved Walker::member(Target from, const Member& m, const Member* next, bool& consumedNext) {
  // Tested before the object branch, since a component's own fields take precedence over its
  // object's members.
  if (from.component != nullptr && std::holds_alternative<Component*>(from.value)) {
    return componentMember(*from.component, m, next, consumedNext);
  }
  // The type of the value is checked as well as the pointer, because values read from an object
  // keep `object` set. `tag:Player.position` holds a Vec3 and the player's object, and its `.x`
  // must reach vectorMember.
  if (from.object != nullptr && std::holds_alternative<GameObject*>(from.value)) {
    return objectMember(*from.object, m);
  }
  if (std::holds_alternative<Vec3>(from.value)) {
    return vectorMember(from, m);
  }
  // A null reference may be filled in later, so it counts as absent, whereas a number or string
  // can never have members and is fatal.
  if (isNull(from.value)) {
    return absent("null has no member '" + m.name + "'");
  }
  return fatal("a value has no member '" + m.name + "'");
}

// Looks among the declared fields first, then `enabled`, then the type's extra members, and last
// the game object. A field therefore hides an object member of the same name: a component with a
// field `position` gives that field, not the object's position.
Resolved Walker::componentMember(Component& c, const Member& m, const Member* next,
                                 bool& consumedNext) {
  const TypeInfo* info = engine_.types().of(c);
  if (const FieldInfo* field = info != nullptr ? info->field(m.name) : nullptr) {
    if (field->kind == FieldKind::Array) {
      return indexed(c, *field, m);
    }
    if (!m.indices.empty()) {
      return fatal("'" + m.name + "' is not an array");
    }
    std::function<WriteResult(std::string_view)> write;
    // A field without a setter gets a write that answers ReadOnly, so a write to it yields a
    // result rather than calling an empty function.
    if (field->set) {
      write = [&c, set = field->set](std::string_view t) { return set(c, t); };
    } else {
      write = [](std::string_view) { return WriteResult::ReadOnly; };
    }
    return fromValue(field->get(c), write);
  }
  if (m.name == "enabled" && m.indices.empty()) {
    return fromValue(c.enabled(), [&c](std::string_view t) {
      return parseThen<bool>(t, [&c](bool v) { c.setEnabled(v); });
    });
  }
  if (info != nullptr && info->extraMember) {
    std::string name = m.name;
    // The joined name is tried before the single one. With `param.speed` the lookup is for
    // `param.speed` as a whole, and on success `speed` must not be walked again as a member of the
    // result.
    if (next != nullptr) {
      // Members such as `param.NAME` take the word after them.
      if (auto value = info->extraMember(c, name + "." + next->name)) {
        consumedNext = true;
        return fromValue(*value, nullptr);
      }
    }
    if (auto value = info->extraMember(c, name)) {
      return fromValue(*value, nullptr);
    }
  }
  Resolved onObject = objectMember(c.gameObject(), m);
  // A fatal answer from the object is reworded to name the component's type, which is what the
  // script wrote. An absent one passes through, as it describes the object's state.
  if (auto* error = std::get_if<ResolveError>(&onObject); error != nullptr && error->fatal) {
    return fatal(typeName(engine_, c) + " has no field '" + m.name + "'");
  }
  return onObject;
}

Resolved Walker::indexed(Component& c, const FieldInfo& field, const Member& m) {
  if (m.indices.size() != 1) {
    return fatal("'" + m.name + "' takes one index");
  }
  const int i = m.indices.front();
  const size_t size = field.size(c);
  // The size is asked of the live instance, so an index past the end is absent rather than fatal.
  // With 3 entries, indices 0 to 2 are found and 3 gives `has 3 entries`.
  if (i < 0 || static_cast<size_t>(i) >= size) {
    return absent(m.name + " has " + std::to_string(size) + " entries");
  }
  const auto index = static_cast<size_t>(i);
  std::function<WriteResult(std::string_view)> write;
  if (field.setAt) {
    write = [&c, index, setAt = field.setAt](std::string_view t) { return setAt(c, index, t); };
  }
  return fromValue(field.at(c, index), write);
}

// Reads the widget of type W on the object and binds `write` to that same widget. The object is
// kept in the result but `component` stays null, as the value is a plain one. A missing widget is
// absent, with `what` naming it in the message.
template <class W, class Read, class Write>
Resolved widgetMember(GameObject& o, const char* what, Read read, Write write) {
  W* widget = o.get<W>();
  if (widget == nullptr) {
    return absent(o.name() + " has no " + what);
  }
  Target t;
  t.value = read(*widget);
  t.object = &o;
  t.write = [widget, write](std::string_view text) { return write(*widget, text); };
  return t;
}

// Parses into a temporary first, so malformed text leaves `into` as it was.
template <class M>
WriteResult writeInto(M& into, std::string_view text) {
  return parseThen<M>(text, [&into](M& v) { into = std::move(v); });
}

// Last stop for a member name. The fatal answer at its end is what componentMember turns into a
// missing field.
Resolved objectWidgetMember(GameObject& o, const std::string& name) {
  if (name == "text") {
    return widgetMember<ui::Label>(
        o, "label", [](auto& w) { return Value(w.text); },
        [](auto& w, std::string_view t) { return writeInto(w.text, t); });
  }
  if (name == "interactable") {
    return widgetMember<ui::Button>(
        o, "button", [](auto& w) { return Value(w.interactable); },
        [](auto& w, std::string_view t) { return writeInto(w.interactable, t); });
  }
  if (name == "fill") {
    return widgetMember<ui::Image>(
        o, "image", [](auto& w) { return Value(w.fill); },
        [](auto& w, std::string_view t) { return writeInto(w.fill, t); });
  }
  if (name == "sprite") {
    return widgetMember<ui::Image>(
        o, "image", [](auto& w) { return Value(w.sprite); },
        [](auto& w, std::string_view t) { return writeInto(w.sprite, t); });
  }
  if (name == "value") {
    // A slider wins when an object has both. With neither, the dropdown branch below fails, which
    // is why its label mentions both widgets.
    if (o.get<ui::Slider>() != nullptr) {
      return widgetMember<ui::Slider>(
          o, "slider", [](auto& w) { return Value(w.value()); },
          [](auto& w, std::string_view t) {
            return parseThen<float>(t, [&w](float v) { w.setValue(v); });
          });
    }
    return widgetMember<ui::Dropdown>(
        o, "slider or dropdown", [](auto& w) { return Value(static_cast<int64_t>(w.value())); },
        [](auto& w, std::string_view t) {
          return parseThen<int>(t, [&w](int v) { w.setValueWithoutNotify(v); });
        });
  }
  return fatal("a scene object has no member '" + name + "'");
}

// The fixed names are tried before component types, and widget members come last, so a component
// type that shares a fixed name cannot be reached through an object. Names answered here or in
// objectWidgetMember must also be in kObjectMembers, or unknownMember would call them typos while
// no instance exists.
Resolved Walker::objectMember(GameObject& o, const Member& m) {
  if (!m.indices.empty()) {
    return fatal("'" + m.name + "' is not an array");
  }
  auto object = [&o](Value v, std::function<WriteResult(std::string_view)> write) {
    Target t;
    t.value = std::move(v);
    t.object = &o;
    t.write = std::move(write);
    return Resolved(t);
  };
  const std::string& name = m.name;
  if (name == "active") {
    // This is the object's own flag, which can be written. The state that also depends on its
    // parents is `activeInHierarchy`, which has no write.
    return object(o.activeSelf(), [&o](std::string_view t) {
      return parseThen<bool>(t, [&o](bool v) { o.setActive(v); });
    });
  }
  if (name == "activeInHierarchy") {
    return object(o.activeInHierarchy(), nullptr);
  }
  if (name == "position") {
    return object(o.position(), [&o](std::string_view t) {
      return parseThen<Vec3>(t, [&o](Vec3 v) { o.setPosition(v); });
    });
  }
  if (name == "rotation") {
    return object(o.eulerAngles(), [&o](std::string_view t) {
      return parseThen<Vec3>(t, [&o](Vec3 v) { o.setEulerAngles(v); });
    });
  }
  // Where the object's own axes point in the world, to tell a car on its wheels from one on its
  // roof.
  if (name == "up") {
    return object(math::up(o.rotation()), nullptr);
  }
  if (name == "forward") {
    return object(o.forward(), nullptr);
  }
  if (name == "tag") {
    return object(o.tag(), [&o](std::string_view t) {
      o.setTag(std::string(t));
      return WriteResult::Ok;
    });
  }
  if (name == "name") {
    return object(o.name(), [&o](std::string_view t) {
      o.setName(std::string(t));
      return WriteResult::Ok;
    });
  }
  if (const TypeInfo* info = type(name)) {
    for (const auto& c : o.components()) {
      const TypeInfo* ci = engine_.types().of(*c);
      // isA lets a base type name find a component of a derived type. The first live match in
      // component order is taken, and further ones are not reported.
      if (c->alive() && ci != nullptr && ci->isA(*info)) {
        return fromValue(c.get(), nullptr);
      }
    }
    return absent(o.name() + " has no " + name);
  }
  return objectWidgetMember(o, name);
}

// Picks one axis of a vector. An index or a name other than `x`, `y` or `z` is fatal.
Resolved Walker::vectorMember(const Target& from, const Member& m) {
  const Vec3 v = std::get<Vec3>(from.value);
  int axis = -1;
  if (m.name == "x") {
    axis = 0;
  } else if (m.name == "y") {
    axis = 1;
  } else if (m.name == "z") {
    axis = 2;
  }
  if (axis < 0 || !m.indices.empty()) {
    return fatal("a vector has no member '" + m.name + "'");
  }
  Target t;
  t.value = v[axis];
  t.object = from.object;
  // An axis can be written only if the whole vector can, so `up.y` stays without a write.
  if (from.write) {
    // The source only accepts a whole vector, so the write rebuilds one. With a position of 1,2,3,
    // writing 5 to `.y` passes on 1,5,3. The other two axes come from `v`, the vector as it was
    // when the subject was resolved, so resolve again before writing if the object may have moved.
    t.write = [v, axis, write = from.write](std::string_view text) {
      return parseThen<float>(text, [&](float n) {
        Vec3 changed = v;
        changed[axis] = n;
        return write(formatNumber(changed.x) + "," + formatNumber(changed.y) + "," +
                     formatNumber(changed.z));
      });
    };
  }
  return t;
}

}  // namespace

Resolved resolve(Engine& engine, const SubjectPath& path) {
  Walker walker(engine);
  Resolved current = walker.root(path);
  if (std::holds_alternative<ResolveError>(current)) {
    // A typo must not pass for a game state. If `Money.curentMoney` is asked while no Money is
    // active, the root is merely absent, but the field can never exist, so the fatal error
    // replaces it.
    if (std::optional<ResolveError> unknown = walker.unknownOnAbsent(path)) {
      return *unknown;
    }
  }
  for (size_t i = 0; i < path.members.size(); ++i) {
    auto* target = std::get_if<Target>(&current);
    // The first failed step ends the walk, and its error is returned with the remaining members
    // unread.
    if (target == nullptr) {
      return current;
    }
    const Member* next = i + 1 < path.members.size() ? &path.members[i + 1] : nullptr;
    bool consumedNext = false;
    // `target` points into `current`, which is overwritten here. member takes its Target by value,
    // so the step works on a copy.
    current = walker.member(*target, path.members[i], next, consumedNext);
    if (consumedNext) {
      // Added to the loop's own increment, so the pair counts as one step.
      ++i;
    }
  }
  return current;
}

// Text that does not parse is a script fault whatever the game's state, hence fatal.
Resolved resolve(Engine& engine, std::string_view subjectText) {
  auto parsed = parseSubject(subjectText);
  if (auto* error = std::get_if<ParseError>(&parsed)) {
    return ResolveError{true, error->message};
  }
  return resolve(engine, std::get<SubjectPath>(parsed));
}

}  // namespace bd::automation
