/*
 * Fills its pool at awake and drops from it on a repeating call that runs on while Enable is
 * false, so switching it on waits for the next tick.
 */
#include "survival/MeteoreApparition.h"

#include "survival/spawn_pool.h"

namespace rc {

void MeteoreApparition::awake() {
    blocs = spawn_pool::fill(world(), bloc.get(), pooledAmount);
    invokeRepeating("CreaBlocs", fireTime, fireTime);
}

void MeteoreApparition::CreaBlocs() {
    if (!Enable) return;
    xpos = world().random().range(MinPosition, MaxPosition);
    spawn_pool::drop(blocs, {transform().position().x + xpos, dropHeight}, transform().rotation());
}

}  // namespace rc
