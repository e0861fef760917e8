#include "platform/physics/point_effector2d.h"

#include "platform/core/object.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

void PointEffector2D::apply(const std::vector<Rigidbody2D*>& bodies) {
    if (!std::isfinite(forceMagnitude) || !std::isfinite(distanceScale) || forceMagnitude == 0) return;
    Vec2 centre = transform().position().xy();
    for (Rigidbody2D* rb : bodies) {
        Vec2 d = rb->worldCenterOfMass() - centre;
        Vec2 dir = d.normalized();
        if (dir == Vec2{}) continue;  // at the centre there is no direction to push in
        // Falling-off forces are capped as if no closer than 5 cm, so a body at the centre is not flung.
        float r = std::max(d.length() * std::fabs(distanceScale), 0.05f);
        float f = forceMagnitude;
        if (forceMode == EffectorForceMode2D::InverseLinear) f /= r;
        if (forceMode == EffectorForceMode2D::InverseSquared) f /= r * r;
        rb->addForce(dir * f, ForceMode::Force);
    }
}

}  // namespace rc
