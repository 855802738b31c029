// The script driver's subject resolver, against a small scene: a few registered types, active
// and inactive instances, references, lists and widgets. An input is a subject, optionally
// followed on the next line by text to write into it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/automation/subject_resolver.h"
#include "engine/core/type_builder.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"
#include "engine/ui/ui_types.h"
#include "engine/ui/widgets.h"
#include "fuzz_support.h"

namespace bd::fuzz {
namespace {

class Garage : public Component {
 public:
  int coins = 3;
  float speed = 1.5f;
  bool open = true;
  std::string owner = "Ayla";
  Vec3 spot{1, 2, 3};
  std::vector<int> prices{10, 20, 30};
  std::vector<bool> unlocked{true, false};
  std::vector<Ref<GameObject>> doors;
  Ref<GameObject> sign;
  Ref<Component> neighbour;
};

// A type whose one instance sits on an inactive object, and one derived from it.
class Shed : public Component {
 public:
  int tools = 0;
};
class BigShed : public Shed {
 public:
  int floors = 2;
};

void describeTypes(TypeRegistry& types) {
  ui::describeUiTypes(types);
  describe<Garage>(types, "Garage")
      .field("coins", &Garage::coins)
      .field("speed", &Garage::speed)
      .field("open", &Garage::open)
      .field("owner", &Garage::owner)
      .field("spot", &Garage::spot)
      .field("prices", &Garage::prices)
      .field("unlocked", &Garage::unlocked)
      .field("doors", &Garage::doors)
      .field("sign", &Garage::sign)
      .field("neighbour", &Garage::neighbour);
  describe<Shed>(types, "Shed").field("tools", &Shed::tools);
  describe<BigShed, Shed>(types, "BigShed").field("floors", &BigShed::floors);
}

void buildScene(Scene& scene) {
  GameObject& canvas = scene.create("Canvas");
  canvas.add<ui::Canvas>();
  GameObject& sign = scene.create("Sign", &canvas);
  sign.add<ui::Label>().text = "Open";
  GameObject& door = scene.create("Door", &canvas);
  door.setTag("Door");
  door.add<ui::Button>();
  GameObject& slider = scene.create("Slider", &canvas);
  slider.add<ui::Slider>();
  GameObject& picker = scene.create("Picker", &canvas);
  picker.add<ui::Dropdown>().options = {"en", "de", "tr"};
  picker.add<ui::Image>();

  GameObject& garageObject = scene.create("Garage");
  Garage& garage = garageObject.add<Garage>();
  garage.sign = &sign;
  garage.doors = {&door, nullptr};
  GameObject& shedObject = scene.create("Shed");
  garage.neighbour = &shedObject.add<BigShed>();
  shedObject.setActive(false);
  scene.create("Yard").add<Shed>();
}

struct World {
  prefs::MemoryPrefStore store;
  TypeRegistry types;
  std::unique_ptr<Engine> engine;

  World() {
    describeTypes(types);
    SceneList scenes;
    scenes.add("Yard", buildScene);
    engine = std::make_unique<Engine>(store, types, std::move(scenes));
    engine->start();
  }

  // Every input starts from the same state, so that a crash replays from its input alone.
  void reset() {
    store.eraseAll();
    engine->clock().timeScale = 1;
    engine->requestLoad(0);
    engine->loadRequestedNow();
  }
};

World* world = nullptr;

}  // namespace
}  // namespace bd::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bd::fuzz::quietLog();
  static bd::fuzz::World made;
  bd::fuzz::world = &made;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = bd::fuzz::bytesOf(data, size);
  const size_t lineEnd = input.find('\n');
  const std::string_view subject = input.substr(0, lineEnd);
  bd::automation::Resolved found = bd::automation::resolve(*bd::fuzz::world->engine, subject);
  if (auto* target = std::get_if<bd::automation::Target>(&found)) {
    bd::toText(target->value);
    if (lineEnd != std::string_view::npos && target->write &&
        target->write(input.substr(lineEnd + 1)) == bd::WriteResult::Ok) {
      // A number that was taken must read back as a number: the scene and physics run on it.
      bd::automation::Resolved again = bd::automation::resolve(*bd::fuzz::world->engine, subject);
      if (auto* written = std::get_if<bd::automation::Target>(&again)) {
        bd::fuzz::require(bd::fuzz::isFinite(written->value), "a written number is not finite");
      }
    }
  } else {
    const auto& error = std::get<bd::automation::ResolveError>(found);
    bd::fuzz::require(!error.message.empty(), "an error that says nothing");
  }
  bd::fuzz::world->reset();
  return 0;
}
