#pragma once
// Small pieces the hit resolver and the body reactions share.
#include "platform/audio/audio_clip.h"
#include "platform/core/world.h"

namespace rc {

class AudioSource;

namespace hit_effects {

// Restarts an effect object at a point, unless it is still playing: an active spark is not moved.
void restartSparkAt(GameObject* spark, Vec2 point);
// Plays one of three clips, chosen uniformly.
void playOneOf(World& world, AudioSource* source, const Asset<AudioClip>& a, const Asset<AudioClip>& b,
               const Asset<AudioClip>& c);

}  // namespace hit_effects
}  // namespace rc
