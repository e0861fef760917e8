/*
 * Adds the combat behaviours to the given class registry, one call per type. A new behaviour here
 * needs both its include and its own add line; the helpers made of free functions have no entry.
 */
#include "combat/BombEffector.h"
#include "combat/BombExplosion.h"
#include "combat/BouclierAbility.h"
#include "combat/CircleLook.h"
#include "combat/CollisionWeapon.h"
#include "combat/DestroyInTime.h"
#include "combat/DestroyOnHit.h"
#include "combat/explosion.h"
#include "combat/explsionActiveKnockBack.h"
#include "combat/skinad.h"
#include "platform/core/registry.h"

namespace rc {

void registerCombatClasses(ClassRegistry& r) {
    r.add<CollisionWeapon>();
    r.add<skinad>();
    r.add<DestroyInTime>();
    r.add<DestroyOnHit>();
    r.add<BombExplosion>();
    r.add<BombEffector>();
    r.add<explsionActiveKnockBack>();
    r.add<explosion>();
    r.add<BouclierAbility>();
    r.add<CircleLook>();
}

}  // namespace rc
