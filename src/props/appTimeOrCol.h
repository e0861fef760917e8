#pragma once
// An object that turns into another one: after 30 steps, or at once on any contact, it switches off and
// its replacement appears in its place.
#include "platform/core/behaviour.h"

namespace rc {

class appTimeOrCol : public Behaviour {
    RC_CLASS(appTimeOrCol)
  public:
    Handle<GameObject> ObjectApparaitre;  // the replacement
    int time = 0;                         // steps since activation
    RC_FIELDS(ObjectApparaitre, time)

    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& c) override;
    void onDisable() override;

  private:
    void showReplacement(Vec3 where);
};

}  // namespace rc
