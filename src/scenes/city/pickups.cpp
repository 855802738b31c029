/*
 * Turns the positions in the city data into trigger volumes with visible shapes hung under them,
 * and records the results in the shared places structure for other code to use. Keys get a parent
 * group of their own, while lives and teleport pads share another. Objects are numbered from 0 in
 * data order, which is also their order in the recorded lists.
 */
#include <array>
#include <string>

#include "scenes/city/city_districts.h"
#include "scenes/city/city_parts.h"

// The things to find and use about the city: the keys, the life pickups and the teleport pads,
// where the city's data file places them.
namespace bd::scenes::city {
namespace {

constexpr Vec3 kGold{0.95f, 0.78f, 0.2f};
constexpr float kFloat = 1.0f;  // pickups hover this far over what they stand on

// Parts are placed in world positions worked out from the hover point, not relative to the
// trigger. On ground at height 0 the centre is at 1.0, the bow at 1.35 and the bit at 0.5.
GameObject& key(GameObject& papka, int index, Vec3 ground) {
  const Vec3 at = ground + Vec3(0.0f, kFloat, 0.0f);
  GameObject& k = sphereTrigger(papka, "Key" + std::to_string(index), "Keyy", at, 1.2f);
  decor(k, "KeyBow", render::Shape::Torus, at + Vec3(0.0f, 0.35f, 0.0f), Vec3(0.7f), kGold,
        "paint");
  decor(k, "KeyShaft", render::Shape::Box, at - Vec3(0.0f, 0.2f, 0.0f), {0.12f, 0.8f, 0.1f}, kGold,
        "paint");
  decor(k, "KeyBit", render::Shape::Box, at + Vec3(0.12f, -0.5f, 0.0f), {0.25f, 0.12f, 0.1f}, kGold,
        "paint");
  return k;
}

// A red cross on a white tile.
GameObject& life(GameObject& pickups, int index, Vec3 ground) {
  const Vec3 at = ground + Vec3(0.0f, kFloat, 0.0f);
  GameObject& pickup = sphereTrigger(pickups, "Life" + std::to_string(index), "Life", at, 1.0f);
  const Vec3 red{0.9f, 0.1f, 0.1f};
  decor(pickup, "LifeTile", render::Shape::Box, at, {1.0f, 1.0f, 0.15f}, Vec3(0.95f));
  // Deeper than the tile, 0.2 against 0.15, so the cross stands 0.025 proud on both faces and
  // shows from either side.
  decor(pickup, "LifeBar", render::Shape::Box, at, {0.8f, 0.25f, 0.2f}, red);
  decor(pickup, "LifeStem", render::Shape::Box, at, {0.25f, 0.8f, 0.2f}, red);
  return pickup;
}

TeleportPlaces pad(GameObject& pickups, int index, const TeleportPlan& plan) {
  const std::string n = std::to_string(index);
  // The box is 2 high and centred 1 above the entry, so it reaches from the ground to 2 over it.
  GameObject& entry = boxTrigger(pickups, "Teleport" + n, "Untagged",
                                 plan.entry + Vec3(0.0f, 1.0f, 0.0f), {2.5f, 2.0f, 2.5f});
  decor(entry, "TeleportPad", render::Shape::Cylinder, plan.entry + Vec3(0.0f, 0.08f, 0.0f),
        {3.0f, 0.15f, 3.0f}, {0.2f, 0.85f, 0.9f});
  GameObject& halo = decor(entry, "TeleportHalo", render::Shape::Torus,
                           plan.entry + Vec3(0.0f, 2.2f, 0.0f), Vec3(2.6f), {0.2f, 0.85f, 0.9f});
  // A torus stands upright by default, as the key's bow does; the quarter turn lays it flat above
  // the pad.
  halo.setRotation(math::angleAxis(90.0f, math::kRight));
  GameObject& destination = placeMark(pickups, "TeleportPlace" + n, plan.destination);
  return {&entry, &destination, &halo};
}

}  // namespace

// Appends to the lists without clearing them, so a second call would add duplicates.
void buildPickups(GameObject& root, const CityData& data, CityPlaces& places) {
  GameObject& pickups = group(root.scene(), "Pickups", &root);
  GameObject& papka = group(root.scene(), "KeyPapka", &root);
  places.keyPapka = &papka;
  for (size_t i = 0; i < data.keys.size(); ++i) {
    places.keys.push_back(&key(papka, static_cast<int>(i), data.keys[i]));
  }
  for (size_t i = 0; i < data.lifePickups.size(); ++i) {
    places.lifePickups.push_back(&life(pickups, static_cast<int>(i), data.lifePickups[i]));
  }
  for (size_t i = 0; i < data.teleports.size(); ++i) {
    places.teleports.push_back(pad(pickups, static_cast<int>(i), data.teleports[i]));
  }
}

}  // namespace bd::scenes::city
