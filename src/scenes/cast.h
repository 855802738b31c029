#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "game/state/roster.h"
#include "scenes/models.h"

// The game's characters and cars, in the index order the saved game keeps the chosen one by:
// the selection menu shows them, the shop sells them, the city builds its player objects and
// cars from them. They are read from assets/characters.toml and assets/cars.toml.
namespace bd::scenes {

struct Character {
  std::string name;
  PersonLook look;
  std::string ownershipKey;  // empty: always owned
  int price = 0;             // 0: not for sale
};

struct CarModel {
  std::string name;
  Vec3 paint{0.0f};
  Vec3 body{0.0f};  // width, height, length
};

// Forces are per front wheel (motor) or the base of the brake torque that CarCont multiplies;
// lengths in metres, masses in kilograms, the spring in newtons per metre and the damper in
// newtons per metre per second, per wheel.
struct CarTuning {
  float mass = 0.0f;
  float centreOfMassHeight = 0.0f;  // above the ground at rest
  float wheelRadius = 0.0f;
  float suspensionDistance = 0.0f;  // the spring's length unloaded, and its travel either way
  float spring = 0.0f;
  float damper = 0.0f;
  float friction = 0.0f;
  float rollInfluence = 0.0f;
  float drag = 0.0f;         // slows the car by this fraction of its speed per second
  float angularDrag = 0.0f;  // the same for its turning
  float motorForce = 0.0f;
  float breakForce = 0.0f;
  float maxSteeringAngle = 0.0f;  // degrees
};

struct CarKind {
  std::string kind;  // what sort of car it is
  CarModel model;    // its look, as the menus show it
  CarTuning tuning;
  std::string ownershipKey;  // empty: always owned
  int price = 0;             // 0: not for sale
  size_t pedalGroup = 0;     // which of the driving controls' pedal groups it is driven by
};

struct Cast {
  std::array<Character, game::kCharacterCount> characters{};
  std::array<CarKind, game::kCarCount> cars{};

  // What the saved game and the shop need of it.
  game::Roster roster() const;
};

// A table read from `file`, or nullopt with `problem` naming the file, the row and the field
// that made it refuse the file.
std::optional<std::array<Character, game::kCharacterCount>> readCharacters(
    const std::filesystem::path& file, std::string& problem);
std::optional<std::array<CarKind, game::kCarCount>> readCars(const std::filesystem::path& file,
                                                             std::string& problem);

// The tables in the assets folder `assets`. A table there that is refused is named in the log
// and the shipped one is used instead; a shipped table that is refused too throws
// std::runtime_error saying why, as the game cannot be played without it.
Cast loadCast(const std::filesystem::path& assets);
// The tables shipped with the game, read once.
const Cast& shippedCast();

// The cast of the scene being built, from the engine's assets folder; its builder hands the
// ownership keys and prices on to the components that go by them.
Cast castForScene(Scene& scene);

}  // namespace bd::scenes
