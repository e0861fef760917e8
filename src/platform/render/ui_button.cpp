/*
 * Turns pointer events into a pressed state, used for the tint, and into clicks that run the code
 * listeners before the persistent method.
 */
#include "platform/render/ui_button.h"

#include "platform/core/world.h"

namespace rc {

void invokePersistent(GameObject* target, const std::string& method, Component& who) {
    // An empty name means no persistent method is set, so there is no warning.
    if (method.empty()) return;
    // A null target skips the search and ends in the warning.
    if (target)
        for (auto& c : target->components())
            if (c->invokeMethod(method)) return;
    who.world().log().warning(who.gameObject().path() + ":" + who.className() + ": no method \"" + method +
                              "\" on " + (target ? target->path() : std::string("(no object)")));
}

void UIButton::onPointerDown(const PointerEvent&) { pressed_ = true; }

void UIButton::onPointerUp(const PointerEvent&) { pressed_ = false; }

void UIButton::onPointerClick(const PointerEvent&) { click(); }

void UIButton::click() {
    // Guards pointer clicks and direct calls alike.
    if (!interactable || !isActiveAndEnabled()) return;
    // A copy: a listener may add or remove listeners.
    auto listeners = onClick;
    for (auto& f : listeners)
        if (f) f();
    invokePersistent(onClickObject.get(), onClickMethod, *this);
}

Color UIButton::tint() const {
    if (!interactable) return {0.78f, 0.78f, 0.78f, 0.5f};
    if (pressed_) return {0.78f, 0.78f, 0.78f, 1.0f};
    return Color::white();
}

}  // namespace rc
