#pragma once
// A growth pickup: the first right-side part or left-side weapon to touch it makes that whole
// fighter 1.3 times bigger, once.
#include "platform/core/behaviour.h"

namespace rc {

class ColideResetJump : public Behaviour {
    RC_CLASS(ColideResetJump)
  public:
    bool mutation = true;
    Handle<GameObject> Stickman;
    RC_FIELDS(mutation, Stickman)

    void onTriggerEnter(Collider2D& other) override;
};

}  // namespace rc
