/*
 * Stretches a two-point line between two objects, refreshed in both the physics step and the late
 * update.
 */
#include "weapons/LineBetween.h"

namespace rc {

void LineBetween::span(LineRenderer* line, Vec2 a, Vec2 b, float z) {
    if (!line) return;
    line->setPositionCount(2);
    line->setPosition(0, Vec3(a.x, a.y, z));
    line->setPosition(1, Vec3(b.x, b.y, z));
}

void LineBetween::fixedUpdate() { follow(); }
void LineBetween::lateUpdate() { follow(); }

void LineBetween::follow() {
    auto* line = gameObject().get<LineRenderer>();
    if (!line) return;
    // An end switched off through its parent hides the line too.
    bool ends = from && to && from->activeInHierarchy() && to->activeInHierarchy();
    line->setEnabled(ends);
    if (ends) span(line, from->transform().position().xy(), to->transform().position().xy(), z);
}

}  // namespace rc
