#pragma once
// A jump pad placed by the level generator: during its first 200 steps it climbs out of any ground
// it was dropped into, 0.5 a step for every ground collider it still overlaps. It springs with a
// sound when a fighter steps on it.
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"

namespace rc {

class PropulseurPosition : public Behaviour {
    RC_CLASS(PropulseurPosition)
  public:
    int time = 0;
    Handle<AudioSource> source;  // the shared effects source, found at creation
    Asset<AudioClip> SonSaut;
    int silence = 0;  // steps before the spring may sound again: a fighter is many parts
    RC_FIELDS(time, source, SonSaut, silence)

    void awake() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerStay(Collider2D& other) override;
};

}  // namespace rc
