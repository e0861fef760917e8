/*
 * On frameEnd, passes dt to simulate() for each found system that is active and enabled.
 */
#include "platform/render/particle_runner.h"

#include "platform/render/particle_system.h"

namespace rc {

void ParticleRunner::frameEnd(float dt) {
    for (ParticleSystem* ps : world_.findAll<ParticleSystem>(false))
        if (ps->isActiveAndEnabled()) ps->simulate(dt);
}

}  // namespace rc
