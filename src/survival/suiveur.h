#pragma once
// Trails a fighter's head, a set height above it, closing the same fraction of the gap every step.
// Survival hangs the spawners of opponents and meteors on it, so they drop around the player.
#include "platform/core/behaviour.h"

namespace rc {

class suiveur : public Behaviour {
    RC_CLASS(suiveur)
  public:
    Handle<GameObject> Joueur;
    float xpos = 0;
    float ypos = 0;
    float delay = 0;
    float speed = 0;
    bool Player1 = false;
    bool prefDev = false;
    RC_FIELDS(Joueur, xpos, ypos, delay, speed, Player1, prefDev)

    void awake() override;
    void fixedUpdate() override;
};

}  // namespace rc
