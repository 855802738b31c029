/*
 * Checks how the car and character tables are read from TOML, refused when malformed, and carried
 * into the running scenes. The first tests compare the shipped tables with fixed keys and prices,
 * then feed edited copies of them to the readers and look for the expected words in the message.
 * The fixture tests write edited tables to a scratch folder, start an engine with that folder as
 * its assets, and read the results back from scene objects and the preference store. Edits are
 * exact text replacements, so they depend on the wording and row order of the shipped files.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/scratch_folder.h"
#include "engine/physics/rigid_body.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/engine.h"
#include "game/front_end/buy_system.h"
#include "game/game_types.h"
#include "game/missions/race_manager.h"
#include "game/on_foot/game_menu.h"
#include "game/state/pref_keys.h"
#include "scenes/cast.h"
#include "scenes/scene_list.h"

namespace bd::testing::cast_table {
namespace {

namespace keys = game::keys;

const std::filesystem::path kShipped = BLOCKDRIVE_ASSETS_DIR;

std::string shippedText(const char* file) {
  return readText(kShipped / file);
}

// `text` with its first `from` after the n-th (1-based) occurrence of `row` replaced by `to`.
std::string changedInRow(std::string text, const std::string& row, int n, const std::string& from,
                         const std::string& to) {
  // Each pass searches from one past the previous hit, so n = 3 stops at the third header. The
  // text must hold at least n rows.
  size_t at = 0;
  for (int i = 0; i < n; ++i) {
    at = text.find(row, i == 0 ? 0 : at + 1);
  }
  // The search starts at the row's header but has no end at the next one. `from` must therefore
  // occur in the chosen row, or a later row's match is changed instead.
  const size_t found = text.find(from, at);
  // This check does not stop the function; with nothing found, the replace below throws
  // std::out_of_range.
  EXPECT_NE(found, std::string::npos) << from;
  return text.replace(found, from.size(), to);
}

// Saved games hold these keys and the shop has always asked these prices.
TEST(CastTable, TheShippedTablesKeepTheSavedGamesKeysAndTheShopsPrices) {
  struct Row {
    std::string_view key;
    int price;
  };
  const Row characters[] = {{keys::kDefaultChar, 0},      {keys::kJacket, 300},
                            {keys::kHoodie, 750},         {keys::kFeJacket, 900},
                            {keys::kBusinessWoman, 1100}, {"", 0},
                            {keys::kFePolice, 1500},      {keys::kFeCo, 1800}};
  const Row cars[] = {{keys::kDefaultCar, 0},   {keys::kAmerica, 900},
                      {keys::kVan, 950},        {keys::kFe, 2250},
                      {keys::kMustang, 3600},   {"", 0},
                      {keys::kAmbulance, 4500}, {"", 0}};
  const scenes::Cast& cast = scenes::shippedCast();
  // Rows are compared by position, so two swapped rows fail even if each keeps its own key and
  // price.
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(cast.characters[i].ownershipKey, characters[i].key) << "character " << i;
    EXPECT_EQ(cast.characters[i].price, characters[i].price) << "character " << i;
    EXPECT_EQ(cast.cars[i].ownershipKey, cars[i].key) << "car " << i;
    EXPECT_EQ(cast.cars[i].price, cars[i].price) << "car " << i;
    EXPECT_EQ(cast.cars[i].pedalGroup, i);
  }
}

// One way to spoil a shipped table and the words its refusal must contain. `what` also becomes the
// test's name, so it must be unique and use only letters, digits and underscores.
struct Refusal {
  const char* what;
  const char* file;
  int row;  // 1-based; 0: the change is made to the whole text
  std::string from;
  std::string to;
  std::string said;  // part of the message
};

class CastTableRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(CastTableRefusal, TheFileIsRefusedNamingFileRowAndField) {
  const Refusal& c = GetParam();
  const bool cars = std::string(c.file) == "cars.toml";
  const std::string header = cars ? "[[car]]" : "[[character]]";
  std::string text = shippedText(c.file);
  // Cutting at the last header leaves seven of the eight rows; `from` and `to` are ignored here.
  if (c.row == 0) {
    // The last row is cut off.
    text = text.substr(0, text.rfind(header));
  } else {
    text = changedInRow(text, header, c.row, c.from, c.to);
  }
  ScratchFolder scratch;
  const std::filesystem::path file = scratch.write(c.file, text);
  std::string problem;
  // Only the chosen reader runs, so `problem` holds that reader's message.
  const bool read = cars ? scenes::readCars(file, problem).has_value()
                         : scenes::readCharacters(file, problem).has_value();
  EXPECT_FALSE(read);
  EXPECT_NE(problem.find(file.string()), std::string::npos) << problem;
  EXPECT_NE(problem.find(c.said), std::string::npos) << problem;
}

// The `from` texts repeat shipped values, so changing the van's price from 950, say, means
// changing its case here too. Deletions take the newline along to remove the whole line, while the
// "skinn" case renames the key so that the real field counts as missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CastTableRefusal,
    ::testing::Values(
        Refusal{"car_missing_price", "cars.toml", 3, "price = 950\n", "", "car row 3, field price"},
        Refusal{"car_missing_tuning_value", "cars.toml", 5, "motor_force = 2010.0\n", "",
                "car row 5, field tuning.motor_force: is missing"},
        Refusal{"car_text_for_a_number", "cars.toml", 2, "mass = 1700.0", "mass = \"heavy\"",
                "car row 2, field tuning.mass: is text"},
        Refusal{"car_number_for_a_key", "cars.toml", 4, "ownership_key = \"Fe\"",
                "ownership_key = 3", "car row 4, field ownership_key"},
        Refusal{"car_short_paint", "cars.toml", 1, "paint = [0.85, 0.15, 0.1]",
                "paint = [0.85, 0.15]", "car row 1, field paint"},
        Refusal{"car_pedal_group_past_the_last", "cars.toml", 8, "pedal_group = 7",
                "pedal_group = 8", "car row 8, field pedal_group"},
        Refusal{"cars_seven", "cars.toml", 0, "", "", "7 [[car]] rows, but there must be 8"},
        Refusal{"character_missing_skin", "characters.toml", 2,
                "skin = ", "skinn = ", "character row 2, field skin: is missing"},
        Refusal{"character_text_price", "characters.toml", 7, "price = 1500", "price = \"1500\"",
                "character row 7, field price: is text"},
        Refusal{"characters_seven", "characters.toml", 0, "", "",
                "7 [[character]] rows, but there must be 8"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(CastTable, ANinthRowIsRefusedToo) {
  const std::string text = shippedText("cars.toml");
  // From the last header to the end of the text is one complete row, so appending it again makes
  // nine well-formed rows and only the count is wrong.
  const std::string last = text.substr(text.rfind("[[car]]"));
  ScratchFolder scratch;
  std::string problem;
  EXPECT_FALSE(scenes::readCars(scratch.write("cars.toml", text + "\n" + last), problem));
  EXPECT_NE(problem.find("9 [[car]] rows"), std::string::npos) << problem;
}

// Each file is judged by itself: the one-row car table falls back to the shipped cars, while the
// valid character table beside it keeps its changed price.
TEST(CastTable, ARefusedTableGivesWayToTheShippedOneAndAGoodOneIsKept) {
  ScratchFolder scratch;
  scratch.write("cars.toml", "[[car]]\nname = \"Lonely\"\n");
  scratch.write("characters.toml", changedInRow(shippedText("characters.toml"), "[[character]]", 2,
                                                "price = 300", "price = 333"));
  const scenes::Cast cast = scenes::loadCast(scratch.path());
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(cast.cars[i].model.name, scenes::shippedCast().cars[i].model.name);
    EXPECT_EQ(cast.cars[i].tuning.mass, scenes::shippedCast().cars[i].tuning.mass);
  }
  EXPECT_EQ(cast.characters[1].price, 333);
}

TEST(CastTable, AMissingOrUnparsableFileIsRefusedSayingWhy) {
  ScratchFolder scratch;
  std::string problem;
  EXPECT_FALSE(scenes::readCars(scratch.path() / "cars.toml", problem));
  EXPECT_NE(problem.find("there is no data file"), std::string::npos) << problem;
  // The header lacks a closing bracket, so this is a syntax error and not a badly filled row.
  EXPECT_FALSE(scenes::readCars(scratch.write("cars.toml", "[[car]\nname ="), problem));
  EXPECT_NE(problem.find("is not valid TOML"), std::string::npos) << problem;
}

// A designer's table in the assets folder the game runs with: another tuning, paint and price
// for the big saloon, and another price for the first character to buy.
class CastFixtureTable : public ::testing::Test {
 protected:
  CastFixtureTable() {
    // Each edit works on the result of the one before. Row 2 here is index 1 in the loaded cast.
    std::string cars = shippedText("cars.toml");
    cars = changedInRow(cars, "[[car]]", 2, "mass = 1700.0", "mass = 1234.0");
    cars = changedInRow(cars, "[[car]]", 2, "paint = [0.9, 0.9, 0.95]", "paint = [0.1, 0.2, 0.3]");
    cars = changedInRow(cars, "[[car]]", 2, "price = 900", "price = 42");
    scratch.write("cars.toml", cars);
    scratch.write("characters.toml", changedInRow(shippedText("characters.toml"), "[[character]]",
                                                  2, "price = 300", "price = 7"));
    // The engine's assets folder is the scratch one, so the language files have to be reachable
    // from there as well.
    std::filesystem::create_directory_symlink(kShipped / "Languages", scratch.path() / "Languages");
    game::describeAllTypes(types);
  }

  // Tables and stored preferences must be in place before this call, which loads the scene and
  // runs one frame.
  void build(SceneList::Builder builder) {
    SceneList list;
    list.add("Test", std::move(builder));
    EngineOptions options;
    options.assets = scratch.path();
    engine = std::make_unique<Engine>(store, types, std::move(list), options);
    scenes::addGameAssets(*engine);
    engine->start();
    engine->runFrame(1.0f / 60.0f);
  }

  static Vec3 paintOf(GameObject& car) {
    GameObject* body = nullptr;
    for (GameObject* child : car.children()) {
      if (child->name() == "Body") {
        body = child;
      }
    }
    // No expected paint has negative parts, so a car without a "Body" child fails the comparison
    // instead of crashing.
    return body != nullptr ? body->get<render::MeshRenderer>()->material.colour : Vec3(-1.0f);
  }

  // Members are destroyed in reverse order, so the engine goes first, while the store and types it
  // was built with still exist.
  ScratchFolder scratch;
  prefs::MemoryPrefStore store;
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
};

TEST_F(CastFixtureTable, TheSelectionMenuShowsAndSellsByTheTable) {
  store.setInt(keys::kPrefMoney, 50);
  build(scenes::buildSelectionMenu);
  GameObject* saloon = engine->scene().findByName("Car1_America");
  ASSERT_NE(saloon, nullptr);
  EXPECT_EQ(paintOf(*saloon), Vec3(0.1f, 0.2f, 0.3f));
  auto* shop = engine->scene().findByName("BuySystem")->get<game::BuySystem>();
  ASSERT_TRUE(shop->roster);
  EXPECT_EQ(shop->roster->cars[1].price, 42);
  EXPECT_EQ(shop->roster->characters[1].price, 7);
  // Bought at the table's price.
  shop->selectCar1();
  EXPECT_EQ(store.getInt(keys::kAmerica), 1);
  // 50 in hand less the table's 42 leaves 8; the shipped price of 900 could not give this.
  EXPECT_EQ(store.getInt(keys::kPrefMoney), 8);
}

TEST_F(CastFixtureTable, TheCityDrivesTheCarsByTheTable) {
  build(scenes::buildCity);
  GameObject* saloon = engine->scene().findByName("Car1_America");
  ASSERT_NE(saloon, nullptr);
  EXPECT_EQ(saloon->get<physics::RigidBody>()->mass(), 1234.0f);
  EXPECT_EQ(paintOf(*saloon), Vec3(0.1f, 0.2f, 0.3f));
  GameObject* hatch = engine->scene().findByName("Car0_Default");
  // The first row was not edited, so its mass must still be the shipped one.
  EXPECT_EQ(hatch->get<physics::RigidBody>()->mass(), 1150.0f);
}

// The table gives the van away: the city's menu and race manager let the player drive it with
// nothing bought, where the shipped table asks for its key first.
TEST_F(CastFixtureTable, TheCityOwnsTheCarsByTheTablesKeys) {
  // This replaces the constructor's car table and starts from the shipped text, so the saloon's
  // edits do not apply in this test.
  scratch.write("cars.toml", changedInRow(shippedText("cars.toml"), "[[car]]", 3,
                                          "ownership_key = \"Van\"", "ownership_key = \"\""));
  // The stored selection counts from 0, so 2 is the van, edited above as row 3.
  store.setInt(keys::kCarSelect, 2);
  build(scenes::buildCity);
  // The edit leaves the van's name alone, so the shipped name still finds it.
  GameObject* van = engine->scene().findByName(scenes::shippedCast().cars[2].model.name);
  ASSERT_NE(van, nullptr);
  auto* menu = engine->scene().findByName("GameMenu")->get<game::GameMenu>();
  EXPECT_EQ(menu->MyCurrentCar.get(), van);
  auto* races = engine->scene().findByName("RaceManager")->get<game::RaceManager>();
  EXPECT_EQ(races->carKeys.at(2), "");
}

}  // namespace
}  // namespace bd::testing::cast_table
