#include "platform/physics/area_effector2d.h"

#include <box2d/box2d.h>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

void AreaEffector2D::apply(const std::vector<Rigidbody2D*>& bodies) {
    damp(bodies);
    if (!std::isfinite(forceMagnitude) || !std::isfinite(forceAngle) || forceMagnitude == 0) return;
    float deg = forceAngle + (useGlobalAngle ? 0.0f : transform().rotation());
    Vec2 force = Vec2{std::cos(deg * kDeg2Rad), std::sin(deg * kDeg2Rad)} * forceMagnitude;
    for (Rigidbody2D* rb : bodies) rb->addForce(force, ForceMode::Force);
}

// The same damping a body's own drag gives over one step, so a strong drag slows and never reverses.
void AreaEffector2D::damp(const std::vector<Rigidbody2D*>& bodies) const {
    const float dt = world().time().fixedDeltaTime;
    const bool linear = std::isfinite(drag) && drag > 0,
               angular = std::isfinite(angularDrag) && angularDrag > 0;
    if (!linear && !angular) return;
    for (Rigidbody2D* rb : bodies) {
        b2Body* b = rb->native();  // written back to the body's fields right after the effectors
        if (linear) b->SetLinearVelocity((1 / (1 + dt * drag)) * b->GetLinearVelocity());
        if (angular) b->SetAngularVelocity(b->GetAngularVelocity() / (1 + dt * angularDrag));
    }
}

}  // namespace rc
