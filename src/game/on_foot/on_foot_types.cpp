#include "game/on_foot/on_foot_types.h"

#include "engine/core/type_builder.h"
#include "game/on_foot/bullet.h"
#include "game/on_foot/camera_cont.h"
#include "game/on_foot/citizen_ai.h"
#include "game/on_foot/guard.h"
#include "game/on_foot/mini_map_camera.h"
#include "game/on_foot/yapay_zeka_citizen.h"

namespace bd::game {

namespace {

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
  describeCrowdTypes(types);
}

}  // namespace bd::game
