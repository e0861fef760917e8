/*
 * Moves an object through a repeating cycle of pause, first leg and second leg, counted in fixed
 * steps rather than seconds. Awake and enable both restart it at the pause with full counters.
 */
#include "props/MovibleObject.h"

#include "platform/core/world.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

void MovibleObject::awake() { restart(); }
void MovibleObject::onEnable() { restart(); }

void MovibleObject::restart() {
    timePauseActual = timePauseMax;
    state = 3;
    time1Actual = time1Max;
    time2Actual = time2Max;
}

// The velocity is turned from own axes into a world step, so translate() must use world space or
// the rotation would apply twice.
void MovibleObject::move(Vec2 velocity) {
    Vec2 d = transform().transformDirection(velocity * world().time().fixedDeltaTime);
    auto* rb = getComponent<Rigidbody2D>();
    if (rb && rb->isActiveAndEnabled() && rb->bodyType == RigidbodyType2D::Kinematic && rb->isSimulated()) {
        // Through the body, so contacts see the motion and riders are carried by friction.
        rb->movePosition(rb->position() + d);
        return;
    }
    transform().translate(Vec3(d), Space::World);
}

void MovibleObject::fixedUpdate() {
    switch (state) {
        case 1:
            // The move comes before the test, so time1Max = 3 gives three moves and 0 still gives
            // one.
            --time1Actual;
            move(Moove1);
            if (time1Actual <= 0) {
                state = 2;
                time2Actual = time2Max;
            }
            break;
        case 2:
            --time2Actual;
            move(Moove2);
            if (time2Actual <= 0) {
                timePauseActual = timePauseMax;
                state = 3;
            }
            break;
        case 3:
            if (--timePauseActual <= 0) {
                state = 1;
                time1Actual = time1Max;
            }
            break;
        default:
            break;
    }
}

}  // namespace rc
