#pragma once
// The fade of a screen change: the sprite's opacity rises while `Transition` is set and falls
// otherwise. With `OneTime` clear the rise turns back just before 0.9 (a flash); with it set the
// sprite stays opaque once it gets there.
#include "platform/core/behaviour.h"

namespace rc {

class transitionInScene final : public Behaviour {
    RC_CLASS(transitionInScene)
  public:
    float Transparent = 0;     // opacity 0..1
    float SpeedTrans = 0.05f;  // opacity change per physics step
    bool Transition = false;
    bool OneTime = false;
    RC_FIELDS(Transparent, SpeedTrans, Transition, OneTime)

    void onEnable() override { Transition = true; }
    void start() override { Transition = OneTime; }
    void fixedUpdate() override;
};

}  // namespace rc
