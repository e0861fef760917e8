#pragma once
// The countdown bomb placed in arenas: shows the seconds left, and when they run out goes off once
// (unless the round is already over), then stays frozen and hidden.
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

class TimeBomb : public Behaviour {
    RC_CLASS(TimeBomb)
  public:
    static constexpr int kFewestSeconds = 25;
    static constexpr int kMostSecondsExcluded = 30;

    Handle<GameObject> Explosion;
    Handle<GameObject> TimeBombe;  // the label showing the seconds left
    int timeToActivate = 0;
    Handle<Rigidbody2D> rb;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    RC_FIELDS(Explosion, TimeBombe, timeToActivate, rb, source, PowerAbility)

    // Repeating call, once a second: one second less, or the explosion.
    void Bommbedelay();
    RC_METHODS(&TimeBomb::Bommbedelay)

    void awake() override;

  private:
    void showCount(const std::string& text);
    void goOff();
};

}  // namespace rc
