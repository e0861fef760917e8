#pragma once
// The force push's trigger: it stiffens the other side's fighter it touches for 1.5 s (no body part
// turns), one touch at a time.
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/behaviour.h"

namespace rc {

class Collider2D;

class disemblr : public Behaviour {
    RC_CLASS(disemblr)
  public:
    static constexpr float kStiffSeconds = 1.5f;

    Handle<GameObject> ParentStick;
    Handle<GameObject> EffetLier;
    Handle<AudioSource> source;
    Asset<AudioClip> PowerAbility;
    bool Eletric = false;
    RC_FIELDS(ParentStick, EffetLier, source, PowerAbility, Eletric)
    RC_METHODS(&disemblr::ElectricChange)

    void awake() override;
    void onEnable() override;
    void onTriggerEnter(Collider2D& other) override;
    void ElectricChange();
};

}  // namespace rc
