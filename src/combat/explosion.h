#pragma once
// An expanding blast: grows one unit of scale per step until it first reaches a fighter, then its
// collider goes off and the growth pauses for 198 steps. It stops only once.
#include "platform/core/behaviour.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

class explosion : public Behaviour {
    RC_CLASS(explosion)
  public:
    Handle<CircleCollider2D> collision;
    Handle<Rigidbody2D> rbjoueur1, rbjoueur2;  // not used
    bool STOP = false;
    int timeToReset = 1;
    int timeToActivate = 0;  // not read
    float taille = 0;
    RC_FIELDS(collision, rbjoueur1, rbjoueur2, STOP, timeToReset, timeToActivate, taille)

    void awake() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& c) override;
    void onTriggerEnter(Collider2D& other) override;

  private:
    void touchedFighter();
};

}  // namespace rc
