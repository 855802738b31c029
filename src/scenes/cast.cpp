/*
 * Holds the fixed tables of characters and cars, where a row's position is its index. Each table
 * is built on the first call and handed out by reference, so callers may keep pointers into it.
 */
#include "scenes/cast.h"

namespace bd::scenes {

const std::array<Character, game::kCharacterCount>& characters() {
  // A row too many will not compile, but a row too few does, leaving a last entry with a null
  // name.
  static const std::array<Character, game::kCharacterCount> kCharacters{{
      {"Person0_Default", {{0.2f, 0.4f, 0.8f}, {0.15f, 0.15f, 0.3f}, {0.9f, 0.75f, 0.6f}}},
      {"Person1_Jacket", {{0.35f, 0.2f, 0.1f}, {0.1f, 0.1f, 0.1f}, {0.85f, 0.7f, 0.55f}}},
      {"Person2_Hoodie", {{0.5f, 0.5f, 0.5f}, {0.2f, 0.2f, 0.5f}, {0.6f, 0.45f, 0.3f}}},
      {"Person3_FeJacket", {{0.7f, 0.1f, 0.3f}, {0.1f, 0.1f, 0.1f}, {0.95f, 0.8f, 0.65f}}},
      {"Person4_BusinessWoman", {{0.15f, 0.15f, 0.2f}, {0.15f, 0.15f, 0.2f}, {0.8f, 0.6f, 0.45f}}},
      {"Person5_Worker", {{0.95f, 0.55f, 0.1f}, {0.2f, 0.3f, 0.6f}, {0.5f, 0.35f, 0.25f}}},
      {"Person6_FePolice", {{0.1f, 0.15f, 0.4f}, {0.1f, 0.1f, 0.25f}, {0.9f, 0.75f, 0.6f}}},
      {"Person7_FeCo", {{0.9f, 0.9f, 0.9f}, {0.3f, 0.3f, 0.3f}, {0.7f, 0.5f, 0.35f}}},
  }};
  return kCharacters;
}

const std::array<CarModel, game::kCarCount>& carModels() {
  // carKinds() joins these rows to its tunings by position alone, so both tables must be reordered
  // together. The body size also shapes the car's collider and places its wheels, so changing it
  // alters the handling as well as the look.
  static const std::array<CarModel, game::kCarCount> kCars{{
      {"Car0_Default", {0.85f, 0.15f, 0.1f}, {2.0f, 0.9f, 4.2f}},
      {"Car1_America", {0.9f, 0.9f, 0.95f}, {2.1f, 1.0f, 4.8f}},
      {"Car2_Van", {0.95f, 0.8f, 0.2f}, {2.2f, 1.8f, 5.0f}},
      {"Car3_Fe", {0.1f, 0.6f, 0.3f}, {1.9f, 0.8f, 4.0f}},
      {"Car4_Mustang", {0.1f, 0.2f, 0.7f}, {2.0f, 0.8f, 4.6f}},
      {"Car5_Taxi", {1.0f, 0.85f, 0.0f}, {2.0f, 1.0f, 4.4f}},
      {"Car6_Ambulance", {0.95f, 0.95f, 0.95f}, {2.2f, 2.0f, 5.4f}},
      {"Car7_Police", {0.1f, 0.1f, 0.15f}, {2.0f, 1.0f, 4.6f}},
  }};
  return kCars;
}

}  // namespace bd::scenes
