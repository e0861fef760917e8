/*
 * Turns a leg's body at a signed speed each physics step, with the sign coming from a two-state
 * gait: state 1 gives -1, state 2 gives 1. Each leg reads its partner's state and angle and may
 * also write the partner's state, so a change here affects both legs. The foot's limits follow the
 * push, or the state when there is none.
 */
#include "fighters/Jambe.h"

#include <cmath>
#include "platform/core/world.h"

namespace rc {

void Jambe::awake() {
    BrasMove = DirectionBras ? DirectionBras->get<PlayerDirection>() : nullptr;
    autrejambe = jambe2 ? jambe2->get<Jambe>() : nullptr;
    ownHinge_ = getComponent<HingeJoint2D>();
    footHinge_ = pied ? pied->get<HingeJoint2D>() : nullptr;
}

// The gait counts a swing towards the leg's turning direction -1 as a growing angle, while the host
// measures hinge angles counter-clockwise: hence the sign.
float Jambe::hingeAngle() const {
    HingeJoint2D* h = ownHinge();
    return h ? -h->jointAngle() : 0.0f;
}

void Jambe::orientFoot(float x, float w) {
    HingeJoint2D* f = footHinge();
    if (!f) return;
    // The positive test comes first, so x = 0.5 with w = -0.5 gives 0 to 90. A small nonzero push
    // such as 0.05 leaves the limits as they were.
    if (x > 0.1f || w > 0.1f)
        f->limits = {0, 90};
    else if (x < -0.1f || w < -0.1f)
        f->limits = {-90, 0};
    if (x == 0 && w == 0) {
        if (state == 1) f->limits = {-40, 0};
        if (state == 2) f->limits = {0, 40};
    }
}

void Jambe::gait(float x, float w) {
    Jambe* other = autrejambe.get();
    bool pushed = std::fabs(x) > 0.4f || std::fabs(w) > 0.4f;
    if (state == 1) {
        direction = -1;
        time += 1;
        if (time >= 3 && other && other->state == 1) {
            // Both legs ended up swinging the same way: the one further behind turns round.
            if (hingeAngle() <= anglejambe)
                other->state = 2;
            else
                state = 2;
        }
        // With a push of 0.5, this leg at 50 and the partner at -50, the state becomes 2. The next
        // step's gait sets the new direction, and the body turns with it the step after.
        if (pushed && hingeAngle() > 45 && other && other->anglejambe < -45) {
            state = 2;
            time = 0;
        }
    } else if (state == 2) {
        direction = 1;
        time += 1;
        if (time >= 3 && other && other->state == 2) {
            if (hingeAngle() >= anglejambe)
                other->state = 1;
            else
                state = 1;
        }
        if (pushed && hingeAngle() < -45 && other && other->anglejambe > 45) {
            state = 1;
            time = 0;
        }
    }
}

void Jambe::fixedUpdate() {
    float x = BrasMove ? BrasMove->direction.x : 0.0f;
    float w = WeaponMoove.x;
    // Stored before the gait runs, because the partner's spread test reads this field and not the
    // hinge.
    anglejambe = hingeAngle();
    if (rb) rb->moveRotation(rb->rotation() + revSpeed * direction * world().time().fixedDeltaTime);
    orientFoot(x, w);
    gait(x, w);
}

}  // namespace rc
