/*
 * Finds the GameManager at start, then keeps the music at a scaled copy of its volume.
 */
#include "game_state/SoundMusic.h"

#include <cmath>

#include "game_state/SceneLookup.h"
#include "game_state/scene_names.h"

namespace rc {

void SoundMusic::start() {
    Manager = lookup::require(world(), scene_names::kGameManager, "SoundMusic");
    gManag = Manager ? Manager->get<GameManager>() : nullptr;
}

float SoundMusic::volumeFor(float master) const {
    // Master 0.8 with divisor 2 gives 0.4. An infinite divisor is refused too, as it would silence
    // the music.
    if (VolumexD > 0 && std::isfinite(VolumexD)) return master / VolumexD;
    return master;
}

void SoundMusic::update() {
    if (!source || !gManag) return;
    // The flag limits the warning to one, though the test runs every frame.
    if (!(VolumexD > 0 && std::isfinite(VolumexD)) && !warned_) {
        warned_ = true;
        world().log().warning("SoundMusic on '" + gameObject().path() +
                              "': VolumexD must be above 0; the music follows the master volume");
    }
    float v = volumeFor(gManag->Volume);
    if (source->volume != v) source->setVolume(v);
}

}  // namespace rc
