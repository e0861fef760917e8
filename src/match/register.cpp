/*
 * Adds the match component classes to the class registry in one call; a new Behaviour of this
 * folder needs its own line here.
 */
#include "match/HudAnchor.h"
#include "match/PoolSlot.h"
#include "match/WeaponSlot.h"
#include "match/barre.h"
#include "match/endgame.h"
#include "match/roundGo.h"
#include "match/weaponChoose.h"
#include "platform/core/registry.h"

namespace rc {

void registerMatchClasses(ClassRegistry& r) {
    r.add<endgame>();
    r.add<roundGo>();
    r.add<barre>();
    r.add<weaponChoose>();
    r.add<HudAnchor>();
    r.add<WeaponSlot>();
    r.add<PoolSlot>();
}

}  // namespace rc
