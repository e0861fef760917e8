#pragma once
// The block bubble: grows from nothing to sizeMax each time it is raised; weapon strikes on a
// nearly full bubble shrink it and stop its growth. Its lifetime comes from a DestroyInTime. The
// bubble's collider only takes part once the bubble has some size (the content starts it switched
// off): a circle of no size is no shape at all.
#include "platform/core/behaviour.h"

namespace rc {

class BouclierAbility : public Behaviour {
    RC_CLASS(BouclierAbility)
  public:
    float sizeBase = 0;  // not used
    float sizeMax = 0;   // written by the block gesture
    float size = 0;
    float growFactor = 0;
    float baseSize = 0;
    bool attackedShield = false;
    bool reachMaxSize = false;
    RC_FIELDS(sizeBase, sizeMax, size, growFactor, baseSize, attackedShield, reachMaxSize)

    void onEnable() override;
    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& collision) override;

    // Below this scale the bubble does not collide.
    static constexpr float kCollidingFrom = 0.01f;

  private:
    void applySize(float s);
};

}  // namespace rc
