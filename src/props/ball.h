#pragma once
// A bursting ball: a contact starts a short countdown (shorter for a weapon, one step when set to burst
// at once); at its end the ball switches off and shows its burst where it was.
#include "platform/core/behaviour.h"

namespace rc {

class ball : public Behaviour {
    RC_CLASS(ball)
  public:
    Handle<GameObject> shootExplosion;
    int TimeDestroy = 0;    // 0 or less: idle
    bool IsViolet = false;  // no burst for this ball
    bool InstantDestroy = false;
    RC_FIELDS(shootExplosion, TimeDestroy, IsViolet, InstantDestroy)

    void onEnable() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& c) override;
};

}  // namespace rc
