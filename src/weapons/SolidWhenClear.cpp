#include "weapons/SolidWhenClear.h"

#include "platform/physics/collider2d.h"

namespace rc {

void SolidWhenClear::awake() {
    for (Collider2D* c : gameObject().getAll<Collider2D>())
        if (!c->isTrigger) solid_.push_back(c);
}

void SolidWhenClear::onEnable() {
    setOpen(true);
    looked_ = false;
    occupied_ = false;
}

// Put away open, it comes back as the template has it.
void SolidWhenClear::onDisable() { setOpen(false); }

// Runs before the step: what the last step saw inside decides.
void SolidWhenClear::fixedUpdate() {
    if (!open_) return;
    if (looked_ && !occupied_) setOpen(false);
    looked_ = true;
    occupied_ = false;
}

void SolidWhenClear::onTriggerEnter(Collider2D& other) { note(other); }
void SolidWhenClear::onTriggerStay(Collider2D& other) { note(other); }

void SolidWhenClear::note(const Collider2D& other) {
    if (open_ && !other.isTrigger) occupied_ = true;
}

void SolidWhenClear::setOpen(bool open) {
    open_ = open;
    for (auto& h : solid_)
        if (Collider2D* c = h.get()) c->isTrigger = open;
}

}  // namespace rc
