/*
 * Restarts spark effects and plays a random one of three hit clips.
 */
#include "combat/hit_effects.h"

#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"

namespace rc::hit_effects {

void restartSparkAt(GameObject* spark, Vec2 point) {
    if (!spark || spark->activeSelf()) return;
    spark->setActive(false);
    Vec3 p = spark->transform().position();
    // Only x and y follow the contact; the spark keeps its own depth.
    spark->transform().setPosition({point.x, point.y, p.z});
    spark->setActive(true);
    // Particle systems play on creation only; a restarted effect bursts again.
    for (ParticleSystem* ps : spark->getAll<ParticleSystem>()) {
        ps->clear();
        ps->play();
    }
}

void playOneOf(World& world, AudioSource* source, const Asset<AudioClip>& a, const Asset<AudioClip>& b,
               const Asset<AudioClip>& c) {
    // Drawn before the source check, so the world's random sequence advances the same with or
    // without a source.
    int pick = world.random().range(0, 3);
    if (!source) return;
    source->playOneShot(pick == 0 ? a : pick == 1 ? b : c);
}

}  // namespace rc::hit_effects
