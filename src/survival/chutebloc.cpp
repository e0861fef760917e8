#include "survival/chutebloc.h"

#include "platform/core/world.h"

namespace rc {

void chutebloc::awake() { wholeScale_ = transform().localScale(); }

// A pooled block is dropped again after it vanished: it must start untouched and at full size.
void chutebloc::onEnable() {
    time = 0;
    transform().setLocalScale(wholeScale_);
}

void chutebloc::onCollisionEnter(const Collision2D&) {
    if (time == 0) time = kStartSize;
}

void chutebloc::fixedUpdate() {
    if (time <= 0) return;
    transform().setLocalScale({time, time / 2.96f, time});
    time -= 0.02f;
    if (time < 0.05f) gameObject().setActive(false);
}

}  // namespace rc
