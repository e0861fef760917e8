#include "platform/physics/area_effector2d.h"

#include "platform/core/object.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

void AreaEffector2D::apply(const std::vector<Rigidbody2D*>& bodies) {
    if (!std::isfinite(forceMagnitude) || !std::isfinite(forceAngle) || forceMagnitude == 0) return;
    float deg = forceAngle + (useGlobalAngle ? 0.0f : transform().rotation());
    Vec2 force = Vec2{std::cos(deg * kDeg2Rad), std::sin(deg * kDeg2Rad)} * forceMagnitude;
    for (Rigidbody2D* rb : bodies) rb->addForce(force, ForceMode::Force);
}

}  // namespace rc
