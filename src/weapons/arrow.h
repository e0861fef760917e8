#pragma once
// A pooled projectile (bullet, arrow, rocket): flies nose first, stops turning on its first contact
// and goes back to its pool 7 steps later, leaving its impact effect behind. One that touches
// nothing goes back after `lifeTime` steps of flight, so a shot into the sky does not drain the pool.
#include "platform/core/behaviour.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

class arrow : public Behaviour {
    RC_CLASS(arrow)
  public:
    static constexpr int kStuckSteps = 8;

    Handle<Rigidbody2D> rb;
    float angleRot = 0;  // the sprite's own orientation, taken off the flight angle
    bool HasTouch = false;
    int TimeDestroy = 0;
    bool DestroyOnHit = false;  // not used
    int time = 0;               // not used
    Handle<GameObject> shootExplosion;
    int lifeTime = 250;  // steps of flight without a contact before it goes back
    RC_FIELDS(rb, angleRot, HasTouch, TimeDestroy, DestroyOnHit, time, shootExplosion, lifeTime)

    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& c) override;

  private:
    void backToPool(bool showImpact);
};

}  // namespace rc
