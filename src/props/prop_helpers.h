#pragma once
// Small pieces the arena props share: the shared sound source and a warning for unset editor values.
#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"

namespace rc::props {

// The audio source on the scene object "SoundEffect", or null when the scene has none.
AudioSource* soundEffectSource(World& world);

// Moves `effect` to `where` and switches it on.
void moveAndActivate(GameObject& effect, Vec3 where);

// "Trap on 'Map3/Spikes': Explose is not set": names the prop's object and the field, so a broken arena
// is easy to find; the prop then skips what needed it.
void warnUnset(const Component& prop, std::string_view field);

}  // namespace rc::props
