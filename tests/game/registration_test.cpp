/*
 * Puts each component type the game registers alone in a scene and reads its fields through the
 * resolver scripts use, writes back the plain ones that have a setter, and requires the same value
 * again. A second test walks the built scenes and requires a registered type for every component
 * found there. The type names that parameterise the first test come from a temporary registry;
 * each test then fills its own registry and looks its type up by name. Fields can be resolved only
 * after playAlone has built the engine.
 */
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/automation/subject_resolver.h"
#include "engine/core/number_format.h"
#include "engine/core/registry.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"
#include "game/game_types.h"
#include "scenes/scene_list.h"

namespace bd::testing {
namespace {

constexpr const char* kSubject = "RegistrationSubject";

// Names are returned as copies because the registry they come from ends with this function. They
// become test parameters and also test names, so each must be unique and made of characters
// GoogleTest accepts there.
std::vector<std::string> registeredTypeNames() {
  TypeRegistry types;
  game::describeAllTypes(types);
  std::vector<std::string> names;
  for (const auto& info : types.all()) {
    names.push_back(info->name);
  }
  return names;
}

// The text a script would write to set a field to `value`.
std::string scriptText(const Value& value) {
  // A vector is written as x,y,z with commas and no spaces.
  if (const auto* v = std::get_if<Vec3>(&value)) {
    return formatFloat(v->x) + "," + formatFloat(v->y) + "," + formatFloat(v->z);
  }
  return toText(value);
}

// Looks at which alternative the value holds, not at the pointer in it, so a reference that is
// null still counts as one.
bool isReference(const Value& value) {
  return std::holds_alternative<GameObject*>(value) || std::holds_alternative<Component*>(value);
}

// One instance of a registered type, alone on an object of an otherwise empty scene, as the
// script driver reaches it.
class RegisteredTypeTest : public ::testing::TestWithParam<std::string> {
 protected:
  RegisteredTypeTest() {
    game::describeAllTypes(types);
    info = types.find(GetParam());
  }

  // Needs info->addTo to be set, which an abstract base lacks. The three frames let the component
  // start and update before its fields are read.
  void playAlone() {
    SceneList list;
    list.add("Test", [this](Scene& scene) { info->addTo(scene.create(kSubject)); });
    engine = std::make_unique<Engine>(store, types, std::move(list));
    engine->start();
    for (int i = 0; i < 3; ++i) {
      engine->runFrame(1.0f / 60.0f);
    }
  }

  // For a type T and a field f the address is "name:RegistrationSubject.T.f". The type is the one
  // under test even when a base declares the field.
  automation::Resolved member(const std::string& field) {
    return automation::resolve(*engine,
                               std::string("name:") + kSubject + "." + info->name + "." + field);
  }

  // The field as the script driver reads it; a failure names what went wrong.
  std::optional<automation::Target> read(const std::string& field) {
    automation::Resolved resolved = member(field);
    if (const auto* error = std::get_if<automation::ResolveError>(&resolved)) {
      ADD_FAILURE() << field << " does not read: " << error->message;
      return std::nullopt;
    }
    return std::get<automation::Target>(std::move(resolved));
  }

  // The value is written back as text, the way a script would write it, so this covers parsing as
  // well as the setter. A failed ASSERT leaves only this function, and the caller goes on to the
  // next field.
  void checkPlain(const FieldInfo& field) {
    const std::optional<automation::Target> first = read(field.name);
    if (!first) {
      return;
    }
    const Value before = first->value;
    EXPECT_FALSE(std::holds_alternative<std::monostate>(before)) << field.name << " reads nothing";
    // A field without a setter is read-only, so reading it is the whole check.
    if (!field.set) {
      return;
    }
    ASSERT_TRUE(first->write) << field.name;
    EXPECT_EQ(first->write(scriptText(before)), WriteResult::Ok)
        << field.name << " does not take back '" << scriptText(before) << "'";
    // Resolved afresh, because the first target still carries the value from before the write.
    if (const std::optional<automation::Target> again = read(field.name)) {
      EXPECT_EQ(again->value, before) << field.name << " read " << toText(before) << ", then "
                                      << toText(again->value) << " after writing it back";
    }
  }

  void checkReference(const FieldInfo& field) {
    if (const std::optional<automation::Target> target = read(field.name)) {
      EXPECT_TRUE(isReference(target->value))
          << field.name << " reads as " << toText(target->value) << ", not a reference";
    }
  }

  // A new component's array may well be empty, so an error for element 0 is accepted as long as it
  // is not fatal.
  void checkArray(const FieldInfo& field) {
    const automation::Resolved first = member(field.name + "[0]");
    if (const auto* error = std::get_if<automation::ResolveError>(&first)) {
      EXPECT_FALSE(error->fatal) << field.name << "[0]: " << error->message;
    }
  }

  // The store and the registry are declared before the engine built from them, so they are
  // destroyed after it. info points at an entry of this registry.
  prefs::MemoryPrefStore store;
  TypeRegistry types;
  const TypeInfo* info = nullptr;
  std::unique_ptr<Engine> engine;
};

TEST_P(RegisteredTypeTest, EveryFieldReadsAndTakesBackWhatItRead) {
  ASSERT_NE(info, nullptr);
  if (!info->addTo) {
    // An abstract base: its fields are read through the registered types built on it.
    bool concreteKind = false;
    for (const auto& other : types.all()) {
      concreteKind = concreteKind || (other.get() != info && other->isA(*info) && other->addTo);
    }
    EXPECT_TRUE(concreteKind) << info->name << " cannot be made and no type built on it can";
    return;
  }
  playAlone();
  // Going up the base chain also covers inherited fields, each reached through the derived type's
  // name.
  for (const TypeInfo* type = info; type != nullptr; type = type->base) {
    for (const FieldInfo& field : type->fields) {
      SCOPED_TRACE(type->name + "." + field.name);
      switch (field.kind) {
        case FieldKind::Plain:
          checkPlain(field);
          break;
        case FieldKind::Reference:
          checkReference(field);
          break;
        case FieldKind::Array:
          checkArray(field);
          break;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(AllTypes, RegisteredTypeTest, ::testing::ValuesIn(registeredTypeNames()),
                         [](const auto& param) { return param.param; });

// The demangler returns a buffer from malloc and reports success as status 0. On failure it
// returns null, which free accepts, and the raw type name is used instead.
std::string className(const Component& component) {
  int status = 0;
  char* readable = abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, &status);
  std::string name = status == 0 ? readable : typeid(component).name();
  std::free(readable);  // NOLINT(cppcoreguidelines-no-malloc): the demangler's own buffer
  return name;
}

// Whatever the built scenes put on their objects, scripts can address by type.
void expectRegistered(const TypeRegistry& types, const GameObject& object,
                      const std::string& scene) {
  for (const auto& component : object.components()) {
    EXPECT_NE(types.of(*component), nullptr)
        << scene << ": '" << object.name() << "' carries an unregistered " << className(*component);
  }
  // Descending into the children lets the caller pass only root objects and still cover the whole
  // scene.
  for (const GameObject* child : object.children()) {
    expectRegistered(types, *child, scene);
  }
}

TEST(BuiltScenesTest, EveryComponentOfEveryObjectIsRegistered) {
  prefs::MemoryPrefStore store;
  TypeRegistry types;
  game::describeAllTypes(types);
  EngineOptions options;
  options.assets = BLOCKDRIVE_ASSETS_DIR;
  Engine engine(store, types, scenes::gameScenes(), options);
  engine.start();
  for (const char* name : {"MainMenu", "SelectionMenu", "SampleScene"}) {
    ASSERT_TRUE(engine.requestLoad(name)) << name;
    // requestLoad only asks for the scene; this carries the load out without running a frame, so
    // the objects are checked as they were built.
    engine.loadRequestedNow();
    ASSERT_EQ(engine.scene().name(), name);
    for (const GameObject* root : engine.scene().roots()) {
      expectRegistered(types, *root, name);
    }
  }
}

}  // namespace
}  // namespace bd::testing
