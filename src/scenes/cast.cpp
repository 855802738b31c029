/*
 * Turns two data files into the fixed arrays that the menus, the shop and the city index into. A
 * row reader fills one character or car, readTable runs it over a whole file, and loadCast picks
 * between the player's assets folder and the shipped one for each file. Rows keep their place from
 * file to array to roster, so moving a row in a file changes which character or car a saved index
 * means.
 */
#include "scenes/cast.h"

#include "engine/runtime/engine.h"
#include "scenes/content/data_file.h"

namespace bd::scenes {

namespace {

constexpr const char* kCharacterFile = "characters.toml";
constexpr const char* kCarFile = "cars.toml";
constexpr int kHighestPrice = 1'000'000'000;

struct TuningField {
  const char* name;
  float CarTuning::*value;
};

// Pairs each key of a car's tuning part with the member it fills, so readCar needs one loop and no
// line per field. A member of CarTuning without an entry here stays at 0 whatever the file says.
// The array's count must grow with the list: a count too large leaves entries with a null name,
// which the loop would still use.
constexpr std::array<TuningField, 13> kTuningFields{{
    {"mass", &CarTuning::mass},
    {"centre_of_mass_height", &CarTuning::centreOfMassHeight},
    {"wheel_radius", &CarTuning::wheelRadius},
    {"suspension_distance", &CarTuning::suspensionDistance},
    {"spring", &CarTuning::spring},
    {"damper", &CarTuning::damper},
    {"friction", &CarTuning::friction},
    {"roll_influence", &CarTuning::rollInfluence},
    {"drag", &CarTuning::drag},
    {"angular_drag", &CarTuning::angularDrag},
    {"motor_force", &CarTuning::motorForce},
    {"break_force", &CarTuning::breakForce},
    {"max_steering_angle", &CarTuning::maxSteeringAngle},
}};

Character readCharacter(DataRow& row) {
  Character c;
  c.name = row.text("name");
  c.look.body = row.triple("body");
  c.look.legs = row.triple("legs");
  c.look.skin = row.triple("skin");
  c.ownershipKey = row.text("ownership_key");
  c.price = row.whole("price", 0, kHighestPrice);
  return c;
}

CarKind readCar(DataRow& row) {
  CarKind car;
  car.model.name = row.text("name");
  car.kind = row.text("kind");
  car.model.paint = row.triple("paint");
  car.model.body = row.triple("body");
  car.ownershipKey = row.text("ownership_key");
  car.price = row.whole("price", 0, kHighestPrice);
  // The upper bound is one below the number of cars, so the group can index an array of kCarCount.
  // The lower bound of 0 keeps the cast to size_t from wrapping a negative number round to a huge
  // one.
  car.pedalGroup =
      static_cast<size_t>(row.whole("pedal_group", 0, static_cast<int>(game::kCarCount) - 1));
  DataRow tuning = row.part("tuning");
  for (const TuningField& field : kTuningFields) {
    car.tuning.*field.value = tuning.number(field.name);
  }
  // The tuning part is a DataRow of its own, so it is handed back to the car's row once its fields
  // have been read.
  row.take(tuning);
  return car;
}

// The rows of `name` in `file`, each read by `read`; nullopt with `problem` at the first refusal.
template <typename Row, size_t Count, typename Read>
std::optional<std::array<Row, Count>> readTable(const std::filesystem::path& file,
                                                const std::string& name, Read read,
                                                std::string& problem) {
  toml::table table;
  if (std::optional<std::string> unreadable = readDataFile(file, table)) {
    problem = *unreadable;
    return std::nullopt;
  }
  // Starts with every row at its defaults; if a row is refused the half-filled array is dropped,
  // so a caller gets a whole table or none.
  std::array<Row, Count> out{};
  if (!readRows(table, file.string(), name, out, read, problem)) {
    return std::nullopt;
  }
  return out;
}

}  // namespace

std::optional<std::array<Character, game::kCharacterCount>> readCharacters(
    const std::filesystem::path& file, std::string& problem) {
  return readTable<Character, game::kCharacterCount>(file, "character", readCharacter, problem);
}

std::optional<std::array<CarKind, game::kCarCount>> readCars(const std::filesystem::path& file,
                                                             std::string& problem) {
  return readTable<CarKind, game::kCarCount>(file, "car", readCar, problem);
}

game::Roster Cast::roster() const {
  game::Roster out;
  for (size_t i = 0; i < characters.size(); ++i) {
    out.characters[i] = {characters[i].ownershipKey, characters[i].price};
  }
  for (size_t i = 0; i < cars.size(); ++i) {
    out.cars[i] = {cars[i].ownershipKey, cars[i].price};
  }
  return out;
}

Cast loadCast(const std::filesystem::path& assets) {
  Cast cast;
  // Each table falls back on its own: with a refused characters.toml and a good cars.toml, the
  // shipped characters are used beside the folder's own cars.
  cast.characters = ownOrShipped(assets, kCharacterFile, readCharacters);
  cast.cars = ownOrShipped(assets, kCarFile, readCars);
  return cast;
}

const Cast& shippedCast() {
  // The first call does the loading and later ones return the same object. If loading throws, the
  // static stays unset and the next call tries again.
  static const Cast kShipped = loadCast(shippedAssets());
  return kShipped;
}

Cast castForScene(Scene& scene) {
  return loadCast(scene.engine().options().assets);
}

}  // namespace bd::scenes
