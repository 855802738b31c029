/*
 * Hangs game behaviour on objects that already stand in the scene and joins it to the HUD. The
 * layout's places, the people and the HUD's controls must be made first, since these functions
 * mostly copy pointers out of those structs into new components. Weapons, keys and respawns each
 * get a manager object of their own, while turning, teleporting and sounds go straight onto the
 * object concerned.
 */
#include "scenes/city/city_features.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/particle_effect.h"
#include "engine/ui/bind.h"
#include "game/hud/can_icon.h"
#include "game/hud/gun_fight.h"
#include "game/hud/pickup_sound.h"
#include "game/hud/rotate_object.h"
#include "game/hud/rotate_object_z.h"
#include "game/hud/save_icons.h"
#include "game/missions/key_finder.h"
#include "game/missions/teleport.h"
#include "game/on_foot/bomb.h"
#include "game/on_foot/game_manager.h"
#include "scenes/cast.h"
#include "scenes/city/city_layout.h"
#include "scenes/city/on_foot_hud.h"
#include "scenes/city/player_cast.h"
#include "scenes/models.h"
#include "scenes/sound/game_sounds.h"

namespace bd::scenes {

namespace {

// Copies start where the template stands: above the player's start, out of sight.
const Template& addBombTemplate(Scene& scene, Vec3 start) {
  Template& bomb = scene.addTemplate("Bomb", [](GameObject& object) {
    addShape(object, render::Shape::Sphere, Vec3(0.5f), {0.1f, 0.1f, 0.12f});
    auto& blast = object.add<render::ParticleEffect>();
    // The burst waits until something plays it, and then runs once. At 400 a second for 0.4
    // seconds it gives about 160 particles, and with a life of 1.2 seconds the last is gone some
    // 1.6 seconds after the start.
    blast.looping = false;
    blast.playOnStart = false;
    blast.duration = 0.4f;
    blast.emissionRate = 400.0f;
    blast.lifetime = 1.2f;
    blast.speed = 7.0f;
    blast.spread = 80.0f;
    blast.gravity = 4.0f;
    blast.size = 0.6f;
    blast.endSize = 2.2f;
    blast.colour = {1.0f, 0.55f, 0.15f};
    object.add<game::Bomb>().effect = &blast;
  });
  bomb.position = start + Vec3(0.0f, 2.5f, 0.0f);
  return bomb;
}

}  // namespace

void addWeapons(Scene& scene, const PlayerCast& cast, const OnFootHud& hud) {
  GameObject& object = scene.create("GameManager");
  auto& weapons = object.add<game::GameManager>();
  object.add<game::GunFight>();
  weapons.gunSlot = hud.gunSlot;
  weapons.guns = {"weapon_bomb", "weapon_fist", "weapon_pistol"};
  weapons.aim = hud.aim;
  weapons.shootButton = hud.shootButton;
  // The four lists run in step: index i must mean the same person in each, and the camera and
  // animator lists must be at least as long as people, whose length alone bounds the loop.
  for (size_t i = 0; i < cast.people.size(); ++i) {
    weapons.PlayerConts.push_back(cast.people[i]);
    weapons.PlayerContsCamera.push_back(cast.fireCameras[i]);
    weapons.palyerContNormalCamera.push_back(cast.normalCameras[i]);
    weapons.animler.push_back(cast.animators[i]);
  }
  ui::bindOperation(hud.weaponButton->onClick, weapons, "changeGun");
  ui::bindOperation(hud.mealButton->onClick, weapons, "BuyMeal");
  // front() needs at least one person. The controllers all get the address of this one template,
  // so a change to it reaches each of them.
  const Template& bomb = addBombTemplate(scene, cast.people.front()->position());
  for (game::PlayerCont* player : cast.controllers) {
    player->bomb = &bomb;
  }
}

void addKeyHunt(Scene& scene, const CityPlaces& places, const OnFootHud& hud) {
  auto& hunt = scene.create("KeyFinder").add<game::KeyFinder>();
  hunt.Checker = hud.keyCounter;
  hunt.FounderOverText = hud.allKeysFound;
  hunt.keyPapka = places.keyPapka;
  for (GameObject* key : places.keys) {
    key->add<game::RotateObject>().hiz = 0.5f;
  }
}

void addTeleports(const CityPlaces& places) {
  for (const TeleportPlaces& pad : places.teleports) {
    pad.entry->add<game::Teleport>().teleportPlace = pad.destination;
    pad.halo->add<game::RotateObjectZ>().hiz = 1.5f;
  }
}

void addPickupRespawns(Scene& scene, const CityPlaces& places) {
  GameObject& respawns = scene.create("PickupRespawns");
  auto& save = respawns.add<game::SaveIcons>();
  save.saveIcons = places.saveIcon;
  save.geriSayim = 30.0f;
  places.saveIcon->add<game::RotateObject>().hiz = 0.4f;
  auto& life = respawns.add<game::CanIcon>();
  life.geriSayim = 300.0f;
  // The three slots are filled together or not at all. With two pickups none is handed over, with
  // four the last is left out, and in both cases the loop below still makes each of them turn.
  if (places.lifePickups.size() >= 3) {
    life.canIconlar1 = places.lifePickups[0];
    life.canIconlar2 = places.lifePickups[1];
    life.canIconlar3 = places.lifePickups[2];
  }
  for (GameObject* pickup : places.lifePickups) {
    pickup->add<game::RotateObject>().hiz = 0.4f;
  }
}

void addPickupSounds(const CityPlaces& places) {
  // A copy, so that adding the other pickups leaves the layout's own key list as it was.
  std::vector<GameObject*> pickups = places.keys;
  pickups.insert(pickups.end(), places.lifePickups.begin(), places.lifePickups.end());
  pickups.push_back(places.saveIcon);
  for (GameObject* pickup : pickups) {
    if (pickup != nullptr) {
      pickup->add<game::PickupSound>().clip = sound::kPickup;
    }
  }
}

}  // namespace bd::scenes
