#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/front_end/main_menu.h"
#include "game/front_end/rate_manager.h"
#include "game/missions/key_finder.h"
#include "game/missions/race_manager.h"
#include "game/state/money.h"
#include "game_fixture.h"

namespace bd::testing {
namespace {

// One component that publishes itself: how a scene gets one, and what is published now.
struct Publisher {
  const char* name;
  std::function<Component&(Scene&)> add;
  std::function<Component*(const Engine&)> published;
};

const Publisher kPublishers[] = {
    {"Money", [](Scene& s) -> Component& { return s.create("Wallet").add<game::Money>(); },
     [](const Engine& e) -> Component* { return game::Money::instance.in(e); }},
    {"MainMenu", [](Scene& s) -> Component& { return s.create("Menu").add<game::MainMenu>(); },
     [](const Engine& e) -> Component* { return game::MainMenu::instance.in(e); }},
    {"KeyFinder", [](Scene& s) -> Component& { return s.create("Hunt").add<game::KeyFinder>(); },
     [](const Engine& e) -> Component* { return game::KeyFinder::instance.in(e); }},
    {"RaceManager",
     [](Scene& s) -> Component& { return s.create("Races").add<game::RaceManager>(); },
     [](const Engine& e) -> Component* { return game::RaceManager::instance.in(e); }},
    {"RateManager",
     [](Scene& s) -> Component& { return s.create("Rate").add<game::RateManager>(); },
     [](const Engine& e) -> Component* { return game::RateManager::registeredInstance(e); }},
};

// A second engine beside the fixture's, as a process that runs two at once has.
struct OtherEngine {
  explicit OtherEngine(SceneList::Builder build) {
    game::describeAllTypes(types);
    SceneList list;
    list.add("Other", std::move(build));
    list.add("SelectionMenu", [](Scene&) {});
    engine = std::make_unique<Engine>(store, types, std::move(list));
    engine->start();
    engine->runFrame(1.0f / 60.0f);
  }
  prefs::MemoryPrefStore store;
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
};

using PublishedInstance = GameFixture;

TEST_F(PublishedInstance, GoesWithItsComponentItsSceneAndItsEngine) {
  using Leave = std::function<void(Component&)>;
  const std::pair<const char*, Leave> ways[] = {
      {"destroyed", [this](Component& c) { scene().destroyNow(c.gameObject()); }},
      {"its scene unloaded",
       [this](Component&) {
         engine->requestLoad("MainMenu");
         frames(1);
       }},
      {"its engine ended", [this](Component&) { engine.reset(); }},
  };
  for (const Publisher& publisher : kPublishers) {
    for (const auto& [way, leave] : ways) {
      SCOPED_TRACE(std::string(publisher.name) + " " + way);
      Component* made = nullptr;
      play([&](Scene& s) { made = &publisher.add(s); });
      frames(1);
      ASSERT_EQ(publisher.published(*engine), made);
      leave(*made);
      if (engine) {
        EXPECT_EQ(publisher.published(*engine), nullptr);
      }
      play([](Scene&) {});  // a new engine, perhaps where the old one was
      frames(1);
      EXPECT_EQ(publisher.published(*engine), nullptr) << "seen from a new engine";
    }
  }
}

// The first new game pays its bonus into the wallet of its own engine, or into the store when
// that engine has none; another engine's wallet is not its to pay into.
TEST_F(PublishedInstance, AnEngineNeverReachesAnotherEnginesWallet) {
  game::MainMenu* menu = nullptr;
  play([&menu](Scene& s) { menu = &s.create("Menu").add<game::MainMenu>(); });
  OtherEngine other([](Scene& s) { s.create("Wallet").add<game::Money>(); });
  frames(1);
  game::Money* otherWallet = game::Money::instance.in(*other.engine);
  ASSERT_NE(otherWallet, nullptr);
  EXPECT_EQ(game::Money::instance.in(*engine), nullptr);

  menu->OpenSure();
  EXPECT_EQ(store.getInt("prefMoney"), 350);
  EXPECT_EQ(otherWallet->currentMoney, 0);
  EXPECT_FALSE(other.store.hasKey("prefMoney"));
}

// The first manager of an engine is that engine's; one in another engine neither removes it nor
// is handed out in its place.
TEST_F(PublishedInstance, EachEngineKeepsItsOwnSingleton) {
  play([](Scene& s) { s.create("Rate").add<game::RateManager>().dontDestroy = true; });
  frames(1);
  game::RateManager* mine = scene().findAll<game::RateManager>()[0];
  OtherEngine other([](Scene& s) { s.create("Rate").add<game::RateManager>().dontDestroy = true; });
  ASSERT_EQ(other.engine->scene().findAll<game::RateManager>().size(), 1u)
      << "the other engine's manager removed itself";
  game::RateManager* theirs = other.engine->scene().findAll<game::RateManager>()[0];

  EXPECT_EQ(&game::RateManager::Instance(scene()), mine);
  EXPECT_EQ(&game::RateManager::Instance(other.engine->scene()), theirs);
  engine->requestLoad(0);
  frames(2);
  EXPECT_EQ(scene().findAll<game::RateManager>().size(), 1u) << "the reloaded copy goes";
  EXPECT_EQ(&game::RateManager::Instance(scene()), mine);
}

}  // namespace
}  // namespace bd::testing
