/*
 * Edits the text of the shipped city.toml, writes the result to a scratch folder and checks what
 * the game makes of it. The refusal cases hand the edited file straight to readCityData and look
 * at the problem text it fills in. The remaining tests build whole cities through LayoutOver, one
 * over the shipped assets and one over the scratch folder, and compare where named objects stand.
 * The edited file has to be written before the second city is constructed, since the layout exists
 * by the time that constructor returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../support/scratch_folder.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/runtime/engine.h"
#include "scenes/city/city_data.h"
#include "scenes/city/city_layout.h"

namespace bd::testing::city_data {
namespace {

const std::filesystem::path kShipped = BLOCKDRIVE_ASSETS_DIR;

// The shipped city.toml with the `from` in the n-th (1-based) `header` row replaced by `to`;
// row 0 cuts off the last such row instead.
std::string shippedCityWith(const std::string& header, int n, const std::string& from,
                            const std::string& to) {
  std::string text = readText(kShipped / "city.toml");
  // The cut runs from the last header up to the next line that opens with a bracket, keeping that
  // bracket, or to the end of the text when no table follows. Nine checkpoint rows become eight
  // this way, and `from` and `to` are not used.
  if (n == 0) {
    const size_t last = text.rfind(header);
    const size_t next = text.find("\n[", last + header.size());
    return text.erase(last, next == std::string::npos ? std::string::npos : next + 1 - last);
  }
  size_t at = std::string::npos;
  for (int i = 0; i < n; ++i) {
    // Searching from one past the previous hit steps to the next header; without the + 1 the same
    // row would be found again.
    at = text.find(header, at == std::string::npos ? 0 : at + 1);
  }
  // The search starts at the chosen header but does not stop at the row's end, so `from` must
  // occur inside that row or a later one is edited.
  const size_t found = text.find(from, at);
  // Prints the text that was not found before replace() throws std::out_of_range for that
  // position.
  EXPECT_NE(found, std::string::npos) << from;
  return text.replace(found, from.size(), to);
}

// One edit of the shipped file and the words the refusal must contain. `what` becomes part of the
// test's name, so it has to be unique and made of letters, digits and underscores.
struct Refusal {
  const char* what;
  std::string header;
  int row;
  std::string from;
  std::string to;
  std::string said;
};

class CityDataRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(CityDataRefusal, TheFileIsRefusedNamingFileRowAndField) {
  const Refusal& c = GetParam();
  ScratchFolder scratch;
  const std::filesystem::path file =
      scratch.write("city.toml", shippedCityWith(c.header, c.row, c.from, c.to));
  std::string problem;
  // The reader gives no value for a bad file and explains itself through `problem`, which must
  // hold both the full path and the expected words.
  EXPECT_FALSE(scenes::city::readCityData(file, problem).has_value());
  EXPECT_NE(problem.find(file.string()), std::string::npos) << problem;
  EXPECT_NE(problem.find(c.said), std::string::npos) << problem;
}

// The cases cover fields that are missing, fields of the wrong type or length, and tables with one
// row too few. Renaming a key, as in "destination" to "desti", is how a field is made to go
// missing while its value stays in place.
INSTANTIATE_TEST_SUITE_P(
    Cases, CityDataRefusal,
    ::testing::Values(
        Refusal{"checkpoint_without_heading", "[[checkpoint]]", 3, "heading = 90.0\n", "",
                "checkpoint row 3, field heading: is missing"},
        Refusal{"key_given_text", "[[key]]", 2, "at = [460, 6, 90]", "at = \"plateau\"",
                "key row 2, field at: is text"},
        Refusal{"life_with_two_numbers", "[[life]]", 3, "at = [440, 6, 60]", "at = [440, 6]",
                "life row 3, field at"},
        Refusal{"teleport_destination_missing", "[[teleport]]", 1, "destination", "desti",
                "teleport row 1, field destination: is missing"},
        Refusal{"race_start_place_as_a_number", "[race]", 1, "start_place = [17.5, 1, 330]",
                "start_place = 17.5", "[race], field start_place"},
        Refusal{"eight_checkpoints", "[[checkpoint]]", 0, "", "",
                "8 [[checkpoint]] rows, but there must be 9"},
        Refusal{"seven_car_spots", "[[car_spot]]", 0, "", "",
                "7 [[car_spot]] rows, but there must be 8"},
        Refusal{"ring_heading_as_text", "[[ring]]", 5, "heading = 270.0", "heading = \"west\"",
                "ring row 5, field heading: is text"},
        Refusal{"five_cups", "[[cup]]", 0, "", "", "5 [[cup]] rows, but there must be 6"},
        Refusal{"parkour_start_pad_missing", "[parkour]", 1,
                "start_pad =", "start_pa =", "[parkour], field start_pad: is missing"},
        Refusal{"parkour_start_pad_heading_as_text", "[parkour]", 1, "start_pad_heading = 0.0",
                "start_pad_heading = \"north\"", "[parkour], field start_pad_heading: is text"},
        Refusal{"plane_parking_as_a_number", "[plane]", 1, "parking = [100, 0, 454]",
                "parking = 100", "[plane], field parking"},
        Refusal{"plane_flight_start_missing", "[plane]", 1, "flight_start", "flight_begin",
                "[plane], field flight_start: is missing"}),
    [](const auto& info) { return std::string(info.param.what); });

// The city's layout built over an assets folder of the test's own.
struct LayoutOver {
  explicit LayoutOver(const std::filesystem::path& assets) {
    SceneList list;
    // The builder writes into this object's `places` through the captured `this`, so a LayoutOver
    // must stay where it was constructed while its engine can still build the scene.
    list.add("SampleScene", [this](Scene& scene) { places = scenes::buildCityLayout(scene); });
    EngineOptions options;
    options.assets = assets;
    engine = std::make_unique<Engine>(store, types, std::move(list), options);
    engine->start();
  }
  // The name must exist in the scene, as the found pointer is used without a check.
  Vec3 at(const char* name) { return engine->scene().findByName(name)->position(); }

  // The engine is built from `store` and `types`, so they are declared before it: members are
  // destroyed in reverse order and both outlive it.
  prefs::MemoryPrefStore store;
  TypeRegistry types;
  std::unique_ptr<Engine> engine;
  scenes::CityPlaces places;
};

TEST(CityData, MovingACheckpointOrAPickupInTheFileMovesItInTheCity) {
  ScratchFolder scratch;
  std::string text = readText(kShipped / "city.toml");
  // Replaces the first occurrence only, and throws if `from` is absent, so each text must match
  // the shipped file to the character.
  const auto replace = [&text](const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
  };
  // The fourth checkpoint 40 m further north up the east side; the second red cross onto the
  // square's other corner; the third cup 2 m higher.
  replace("at = [480, 0, 67.777832]", "at = [480, 0, 107.777832]");
  replace("at = [225, 0.12, 333]", "at = [230, 0.12, 300]");
  replace("at = [330, 14, 462]", "at = [330, 16, 462]");
  scratch.write("city.toml", text);
  LayoutOver shipped(kShipped);
  LayoutOver moved(scratch.path());
  const Vec3 before = shipped.at("TargetRace3");
  // Object names count from 0, so the fourth row is TargetRace3. Its z goes from 67.777832 to
  // 107.777832, a difference of 40, while x must not change.
  EXPECT_NEAR(moved.at("TargetRace3").z - before.z, 40.0f, 1e-3f);
  EXPECT_FLOAT_EQ(moved.at("TargetRace3").x, before.x);
  EXPECT_EQ(moved.places.raceCheckpoints[3], moved.engine->scene().findByName("TargetRace3"));
  // The pickup stands 1 m above the height in the file: 0.12 becomes 1.12. The cup below keeps its
  // file height of 16.
  EXPECT_EQ(moved.at("Life1"), Vec3(230.0f, 1.12f, 300.0f));
  EXPECT_EQ(moved.at("Life0"), shipped.at("Life0"));
  EXPECT_EQ(moved.at("Cup2"), Vec3(330.0f, 16.0f, 462.0f));
}

TEST(CityData, MovingTheParkourPadOrThePlanesFlightStartInTheFileMovesThemInTheCity) {
  ScratchFolder scratch;
  std::string text = readText(kShipped / "city.toml");
  const auto replace = [&text](const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
  };
  // The parkour pad 30 m further west and turned to face east; the flight starting 20 m higher.
  replace("start_pad = [-190, 0, -190]", "start_pad = [-220, 0, -190]");
  replace("start_pad_heading = 0.0", "start_pad_heading = 90.0");
  replace("flight_start = [70, 60, 454]", "flight_start = [70, 80, 454]");
  scratch.write("city.toml", text);
  LayoutOver shipped(kShipped);
  LayoutOver moved(scratch.path());
  // One row of the file places two objects at different heights: the start place 1 m above the
  // pad's position and the visible pad 0.03 m above it.
  EXPECT_EQ(moved.at("startPlaceParkour"), Vec3(-220.0f, 1.0f, -190.0f));
  EXPECT_LT(glm::distance(moved.at("ParkourStartPad"), Vec3(-220.0f, 0.03f, -190.0f)), 1e-4f);
  EXPECT_EQ(moved.places.race.parkourStart, moved.engine->scene().findByName("startPlaceParkour"));
  const Vec3 facing = moved.places.race.parkourStart->forward();
  // A heading of 90 degrees turns forward onto +x, so x is 1 and z is 0 within rounding.
  EXPECT_NEAR(facing.x, 1.0f, 1e-5f);
  EXPECT_NEAR(facing.z, 0.0f, 1e-5f);
  // The course is built in code and stays where it was.
  EXPECT_EQ(moved.at("ParkourClimb"), shipped.at("ParkourClimb"));
  EXPECT_EQ(moved.at("PlaneMissionBaslamaYeri"), Vec3(70.0f, 80.0f, 454.0f));
  EXPECT_EQ(moved.places.plane.start, moved.engine->scene().findByName("PlaneMissionBaslamaYeri"));
  // Only flight_start was edited, so the parked plane must not follow it.
  EXPECT_EQ(moved.at("PlaneYeri"), shipped.at("PlaneYeri"));
}

TEST(CityData, ARefusedFileGivesWayToTheShippedCity) {
  ScratchFolder scratch;
  // The scratch folder does hold a city.toml, so this exercises a file that is refused, not one
  // that is absent.
  scratch.write("city.toml",
                shippedCityWith("[[checkpoint]]", 2, "heading = 90.0", "heading = []"));
  LayoutOver shipped(kShipped);
  LayoutOver refused(scratch.path());
  // The broken row is TargetRace1's own. The other names come from different tables, which shows
  // that one bad field discards the whole file and not just its row.
  for (const char* name : {"TargetRace1", "Key4", "Life2", "startPlace", "TeleportPlace0"}) {
    EXPECT_EQ(refused.at(name), shipped.at(name)) << name;
  }
}

}  // namespace
}  // namespace bd::testing::city_data
