/*
 * Swaps an object for its replacement by two routes, the step count or a contact, which both end
 * in showReplacement and the object's own switch-off.
 */
#include "props/appTimeOrCol.h"

#include "props/prop_helpers.h"

namespace rc {

namespace {
constexpr int kLifetime = 30;
}  // namespace

void appTimeOrCol::showReplacement(Vec3 where) {
    if (!ObjectApparaitre) return props::warnUnset(*this, "ObjectApparaitre");
    // Switched off first, so that a replacement still showing from an earlier swap is activated
    // afresh.
    ObjectApparaitre->setActive(false);
    props::moveAndActivate(*ObjectApparaitre, where);
}

void appTimeOrCol::fixedUpdate() {
    if (++time < kLifetime) return;
    Vec3 here = transform().position();
    gameObject().setActive(false);
    showReplacement(here);
}

void appTimeOrCol::onCollisionEnter(const Collision2D&) {
    Vec3 here = transform().position();
    showReplacement(here);
    time = 0;
    gameObject().setActive(false);
}

void appTimeOrCol::onDisable() { time = 0; }

}  // namespace rc
