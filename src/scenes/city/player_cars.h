#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_effect.h"
#include "game/state/roster.h"
#include "game/vehicles/car_cont.h"

namespace bd::scenes {

struct Cast;
struct CityPlaces;
struct DrivingHud;
struct OnFootHud;
struct PlayerCast;
struct RaceHud;

// One of the player's cars and what goes with it.
struct PlayerCar {
  GameObject* car = nullptr;
  game::CarCont* cont = nullptr;
  physics::RigidBody* body = nullptr;
  GameObject* exitPoint = nullptr;  // beside the driver's door, inside the seat volume
  GameObject* cameraRig = nullptr;
  std::vector<GameObject*> views;  // chase, far chase, bonnet; one active at a time
  render::ParticleEffect* smoke = nullptr;
  audio::AudioSource* crash = nullptr;
};

struct PlayerCars {
  std::array<PlayerCar, game::kCarCount> cars{};
  GameObject* engineSound = nullptr;       // one hum for whichever car is driven
  std::vector<std::string> ownershipKeys;  // by car index, as the saved game records owning them

  // The cars' objects by car index.
  std::array<GameObject*, game::kCarCount> objects() const;
};

// The player's eight cars parked by the start, each with its pedals, camera views, smoke and
// crash sound, and a volume round it where the walking player may get in.
PlayerCars addPlayerCars(Scene& scene, const Cast& roster, const CityPlaces& places,
                         const DrivingHud& hud);

// What each car needs to take the walking player in and out: the cast, the controls of both
// ways of moving, and the music that walking plays.
void addCarSeats(const PlayerCars& cars, const PlayerCast& cast, const OnFootHud& onFoot,
                 const DrivingHud& driving, GameObject& music);

// The race and parkour volumes of every car: its zone rows, and the start zones' controls that
// it shows while it stands in a zone.
void wireRaceStarts(const PlayerCars& cars, const RaceHud& hud);

}  // namespace bd::scenes
