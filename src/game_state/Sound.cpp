/*
 * Finds the GameManager once at start, then each frame passes its Volume to the source, writing
 * only when it differs.
 */
#include "game_state/Sound.h"

#include "game_state/SceneLookup.h"
#include "game_state/scene_names.h"

namespace rc {

void Sound::start() {
    Manager = lookup::require(world(), scene_names::kGameManager, "Sound");
    gManag = Manager ? Manager->get<GameManager>() : nullptr;
}

void Sound::update() {
    if (source && gManag && source->volume != gManag->Volume) source->setVolume(gManag->Volume);
}

}  // namespace rc
