#pragma once
// The ice cream's scoop: wherever it first touches something, it raises the mound and its solid part
// there and is put away until the next throw.
#include "platform/core/behaviour.h"

namespace rc {

class MontagneApp : public Behaviour {
    RC_CLASS(MontagneApp)
  public:
    Handle<GameObject> Montagne;
    Handle<GameObject> MontagneCollision;
    RC_FIELDS(Montagne, MontagneCollision)

    void onCollisionEnter(const Collision2D& c) override;
};

}  // namespace rc
