/*
 * Flies a pooled projectile and returns it to its pool, with one counter, TimeDestroy, serving
 * both the flight limit and the delay after a contact.
 */
#include "weapons/arrow.h"

#include "platform/core/world.h"

namespace rc {

void arrow::awake() { rb = getComponent<Rigidbody2D>(); }

void arrow::onEnable() {
    rb = getComponent<Rigidbody2D>();
    HasTouch = false;
    TimeDestroy = 0;
}

void arrow::fixedUpdate() {
    // Counts down from 0 in flight, from 8 once stuck.
    TimeDestroy -= 1;
    if (TimeDestroy == 1) {
        backToPool(true);
        return;
    }
    if (!HasTouch && TimeDestroy <= -lifeTime) {
        backToPool(false);
        return;
    }
    if (!HasTouch && rb) transform().setRotation(mathf::atan2Deg(rb->velocity.y, rb->velocity.x) - angleRot);
}

void arrow::onCollisionEnter(const Collision2D&) {
    HasTouch = true;
    // Later contacts leave a running count alone, so bouncing cannot put off the return.
    if (TimeDestroy < 1) TimeDestroy = kStuckSteps;
    if (rb) rb->constraints = RigidbodyConstraints2D::FreezeRotation;
}

void arrow::backToPool(bool showImpact) {
    gameObject().setActive(false);
    // Undoes the rotation lock set on contact, or the body would start its next flight with it.
    if (rb) rb->constraints = RigidbodyConstraints2D::None;
    if (!showImpact || !shootExplosion || shootExplosion->activeSelf()) return;
    shootExplosion->transform().setPosition(transform().position());
    shootExplosion->setActive(true);
}

}  // namespace rc
