#pragma once
// Base of the effectors: each step they push the dynamic bodies whose colliders overlap a trigger
// collider on the effector's own object, when the collider's object layer is in colliderMask.
#include <vector>

#include "platform/core/component.h"

namespace rc {

class PhysicsWorld;
class Rigidbody2D;

class Effector2D : public Component {
  public:
    int colliderMask = -1;  // bit per layer; all by default

    ~Effector2D() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    bool acts(int layer) const {
        return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(colliderMask) >> layer) & 1u);
    }
    // Pushes each body once; called by PhysicsWorld after the step.
    virtual void apply(const std::vector<Rigidbody2D*>& bodies) = 0;

  private:
    friend class PhysicsWorld;
    PhysicsWorld* phys_ = nullptr;
};

}  // namespace rc
