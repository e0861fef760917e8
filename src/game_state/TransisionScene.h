#pragma once
// The fade to black before a scene load: while `Transition` is set the sprite darkens to opaque,
// otherwise it clears. Becoming active starts the fade.
#include "platform/core/behaviour.h"

namespace rc {

class TransisionScene final : public Behaviour {
    RC_CLASS(TransisionScene)
  public:
    float Transparent = 0;     // opacity 0..1
    float SpeedTrans = 0.05f;  // opacity change per physics step
    bool Transition = false;
    RC_FIELDS(Transparent, SpeedTrans, Transition)

    void onEnable() override { Transition = true; }
    // Runs after the first activation's onEnable, so a first activation fades out.
    void start() override { Transition = false; }
    void fixedUpdate() override;
};

}  // namespace rc
