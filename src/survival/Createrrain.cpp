/*
 * Fills a pool at awake; a repeating call then picks a random point in level coordinates, not
 * relative to the spawner, and drops a free block there. If every block is in use, that call drops
 * nothing.
 */
#include "survival/Createrrain.h"

#include "survival/spawn_pool.h"

namespace rc {

void Createrrain::awake() {
    blocs = spawn_pool::fill(world(), bloc.get(), pooledAmount);
    invokeRepeating("CreaBlocs", TimeDepartBloc, fireTime);
}

void Createrrain::CreaBlocs() {
    Random& rnd = world().random();
    ypos = rnd.range(hauteurObjectmin, hauteurObjectmax);
    xpos = rnd.range(MinPosition, MaxPosition);
    blocPoolPosition = {xpos, ypos};
    spawn_pool::drop(blocs, blocPoolPosition, transform().rotation());
}

}  // namespace rc
