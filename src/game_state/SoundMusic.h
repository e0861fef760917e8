#pragma once
// Keeps a music source at the record's master volume divided by `VolumexD`, every frame.
#include "game_state/GameManager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"

namespace rc {

class SoundMusic final : public Behaviour {
    RC_CLASS(SoundMusic)
  public:
    Handle<AudioSource> source;
    Handle<GameManager> gManag;
    Handle<GameObject> Manager;
    float VolumexD = 1;
    RC_FIELDS(source, gManag, Manager, VolumexD)

    void start() override;
    void update() override;
    // The volume it sets for a master volume; a divisor of 0 (or not a number) leaves the master as is.
    float volumeFor(float master) const;

  private:
    bool warned_ = false;
};

}  // namespace rc
