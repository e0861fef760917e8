#pragma once
// A crumbling block: the first contact starts it shrinking, and it switches itself off once it is
// almost gone. Dropped again by its spawner, it comes back whole.
#include "platform/core/behaviour.h"

namespace rc {

class chutebloc : public Behaviour {
    RC_CLASS(chutebloc)
  public:
    float time = 0;
    RC_FIELDS(time)

    static constexpr float kStartSize = 7.0592f;

    void awake() override;
    void onEnable() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& c) override;

  private:
    Vec3 wholeScale_;
};

}  // namespace rc
