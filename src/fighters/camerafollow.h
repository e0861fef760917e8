#pragma once
// Trails one target with a speed proportional to the distance left.
#include "platform/core/behaviour.h"

namespace rc {

class camerafollow : public Behaviour {
    RC_CLASS(camerafollow)
  public:
    Handle<GameObject> Joueur;
    float xpos = 0;
    float ypos = 0;
    float delay = 0;
    RC_FIELDS(Joueur, xpos, ypos, delay)

    void fixedUpdate() override;
};

}  // namespace rc
