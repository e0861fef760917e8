#pragma once
// Keeps a sound-effect source at the record's master volume, every frame.
#include "game_state/GameManager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"

namespace rc {

class Sound final : public Behaviour {
    RC_CLASS(Sound)
  public:
    Handle<AudioSource> source;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    RC_FIELDS(source, gManag, Manager)

    void start() override;
    void update() override;
};

}  // namespace rc
