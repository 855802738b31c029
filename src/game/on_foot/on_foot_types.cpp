#include "game/on_foot/on_foot_types.h"

#include <string>

#include "engine/core/type_builder.h"
#include "game/on_foot/bomb.h"
#include "game/on_foot/bullet.h"
#include "game/on_foot/camera_cont.h"
#include "game/on_foot/citizen_ai.h"
#include "game/on_foot/enemy_life.h"
#include "game/on_foot/game_manager.h"
#include "game/on_foot/game_menu.h"
#include "game/on_foot/guard.h"
#include "game/on_foot/gun.h"
#include "game/on_foot/mini_map_camera.h"
#include "game/on_foot/player_cont.h"
#include "game/on_foot/yapay_zeka_citizen.h"

namespace bd::game {

namespace {

// The player, weapons, enemies and bombs.
void describePlayerJetpackFields(TypeBuilder<PlayerCont>& player) {
  player.field("JetPackOzu", &PlayerCont::JetPackOzu)
      .field("jetGas", &PlayerCont::jetGas)
      .field("jetpackCamera", &PlayerCont::jetpackCamera)
      .field("JetBar", &PlayerCont::JetBar)
      .field("enmeYeriJet", &PlayerCont::enmeYeriJet)
      .field("TestModel", &PlayerCont::TestModel)
      .field("left", &PlayerCont::left)
      .field("Right", &PlayerCont::Right)
      .field("getInJet", &PlayerCont::getInJet)
      .field("getOutJet", &PlayerCont::getOutJet);
}

void describePlayerCont(TypeRegistry& types) {
  auto player = describe<PlayerCont>(types, "PlayerCont");
  player.field("charCont", &PlayerCont::charCont)
      .computed("instance", FieldKind::Reference,
                [](PlayerCont&) { return static_cast<Component*>(PlayerCont::instance.get()); })
      .field("velocity", &PlayerCont::velocity)
      .field("graund", &PlayerCont::graund)
      .field("isGraunded", &PlayerCont::isGraunded)
      .field("distance", &PlayerCont::distance)
      .field("speed", &PlayerCont::speed)
      .field("gravity", &PlayerCont::gravity)
      .field("dusmeHizi", &PlayerCont::dusmeHizi)
      .field("mask", &PlayerCont::mask);
  describePlayerJetpackFields(player);
  player.field("buyMeal", &PlayerCont::buyMeal)
      .field("Silah", &PlayerCont::Silah)
      .field("JoyStick", &PlayerCont::JoyStick)
      .field("ireliJet", &PlayerCont::ireliJet)
      .field("comeWithCar", &PlayerCont::comeWithCar)
      .field("anim", &PlayerCont::anim)
      .field("PersonModels", &PlayerCont::PersonModels)
      .field("lifeBar", &PlayerCont::lifeBar)
      .field("life", &PlayerCont::life)
      .field("deadLifePhoto", &PlayerCont::deadLifePhoto)
      .computed("bomb", FieldKind::Plain,
                [](PlayerCont& p) { return p.bomb != nullptr ? p.bomb->name : std::string(); });
}

void describeWeapons(TypeRegistry& types) {
  describe<GameManager>(types, "GameManager")
      .computed("instance", FieldKind::Reference,
                [](GameManager&) { return static_cast<Component*>(GameManager::instance.get()); })
      .field("gunSlot", &GameManager::gunSlot)
      .field("guns", &GameManager::guns)
      .field("gunsIndex", &GameManager::gunsIndex)
      .field("aim", &GameManager::aim)
      .field("FireCamera", &GameManager::FireCamera)
      .field("PlayerCamera", &GameManager::PlayerCamera)
      .field("anim", &GameManager::anim)
      .field("PlayerConts", &GameManager::PlayerConts)
      .field("PlayerContsCamera", &GameManager::PlayerContsCamera)
      .field("palyerContNormalCamera", &GameManager::palyerContNormalCamera)
      .field("animler", &GameManager::animler)
      .field("shootButton", &GameManager::shootButton)
      .operation("changeGun", &GameManager::changeGun)
      .operation("BuyMeal", &GameManager::BuyMeal);
  describe<Gun>(types, "Gun")
      .field("fireRate", &Gun::fireRate)
      .field("damage", &Gun::damage)
      .field("firePoint", &Gun::firePoint)
      .field("timer", &Gun::timer)
      .field("gunFireSource", &Gun::gunFireSource)
      .field("shootButton", &Gun::shootButton)
      .operation("shoot", &Gun::shoot);
}

void describeEnemiesAndBombs(TypeRegistry& types) {
  describe<EnemyLife>(types, "EnemyLife")
      .field("startingHealth", &EnemyLife::startingHealth)
      .field("currentHealth", &EnemyLife::currentHealth)
      .operation("TakeDamage", &EnemyLife::TakeDamage)
      .operation("die", &EnemyLife::die);
}

// Citizens, the player's cameras, and the guards and their bullets.
void describeCrowdTypes(TypeRegistry& types) {
  describe<CitizenAi>(types, "CitizenAi")
      .field("wayPoints", &CitizenAi::wayPoints)
      .field("turnSpeed", &CitizenAi::turnSpeed)
      .field("patrolTime", &CitizenAi::patrolTime)
      .field("walkDistance", &CitizenAi::walkDistance)
      .field("attackDistance", &CitizenAi::attackDistance)
      .field("attackRate", &CitizenAi::attackRate)
      .field("playerTarget", &CitizenAi::playerTarget)
      .field("anim", &CitizenAi::anim)
      .field("agent", &CitizenAi::agent)
      .field("currentAttackTime", &CitizenAi::currentAttackTime)
      .field("nextDestination", &CitizenAi::nextDestination)
      .field("index", &CitizenAi::index)
      .operation("moveAndAttack", &CitizenAi::moveAndAttack)
      .operation("partol", &CitizenAi::partol);
  describe<YapayZekaCitizen>(types, "YapayZekaCitizen")
      .field("wayPoints", &YapayZekaCitizen::wayPoints)
      .field("index", &YapayZekaCitizen::index)
      .field("geriSayim", &YapayZekaCitizen::geriSayim);
  describe<CameraCont>(types, "CameraCont")
      .field("sens", &CameraCont::sens)
      .field("body", &CameraCont::body)
      .computed("pitch", FieldKind::Plain, [](CameraCont& c) { return c.pitch(); });
  describe<MiniMapCamera>(types, "MiniMapCamera").field("player", &MiniMapCamera::player);
  describe<Guard>(types, "Guard")
      .field("range", &Guard::range)
      .field("fireInterval", &Guard::fireInterval)
      .field("bulletTemplate", &Guard::bulletTemplate)
      .field("muzzle", &Guard::muzzle)
      .field("chestHeight", &Guard::chestHeight);
  describe<Bullet>(types, "Bullet")
      .field("speed", &Bullet::speed)
      .field("lifetime", &Bullet::lifetime);
}

}  // namespace

void describeOnFootTypes(TypeRegistry& types) {
  describePlayerCont(types);
  describeWeapons(types);
  describeEnemiesAndBombs(types);
  describe<Bomb>(types, "Bomb")
      .field("target", &Bomb::target)
      .field("effect", &Bomb::effect)
      .field("GeriSayim", &Bomb::GeriSayim);
  describeCrowdTypes(types);
  registerType<GameMenu>(types, "GameMenu");
}

}  // namespace bd::game
