/*
 * Locks the rotation of a whole fighter on touch and frees it through a delayed call.
 * onTriggerEnter takes the touched part's parent as the fighter, keeps it in ParentStick and
 * schedules ElectricChange, which reads it back. Eletric stays true between the two.
 */
#include "weapons/disemblr.h"

#include "game_state/teleportable.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"
#include "weapons/for_each_below.h"
#include "weapons/power_effects.h"
#include "weapons/weapon_frame.h"

namespace rc {

void disemblr::awake() { weapon_frame::findSource(world(), source); }
void disemblr::onEnable() { weapon_frame::findSource(world(), source); }

void disemblr::onTriggerEnter(Collider2D& other) {
    // Another fighter taken now would overwrite ParentStick, and the first would stay stiff.
    if (Eletric) return;
    world().log().info("Electric force");
    GameObject& touched = other.gameObject();
    if (!power_effects::strikesOtherSide(gameObject().layer(), touched.layer())) return;
    GameObject* fighter = touched.parent();
    if (!fighter) return;
    ParentStick = fighter;
    if (GameObject* effect = EffetLier.get()) effect->setActive(true);
    forEachBelow(*fighter, [](GameObject& o) {
        auto* body = o.get<Rigidbody2D>();
        // Adds one bit and leaves the position bits alone, so ElectricChange has only that bit to
        // clear.
        if (body && !o.get<teleportable>()) body->constraints |= RigidbodyConstraints2D::FreezeRotation;
    });
    Eletric = true;
    invoke("ElectricChange", kStiffSeconds);
    if (source) source->playOneShot(PowerAbility, 1);
}

// Bodies pinned in place (both position bits, no more) are someone else's freeze and stay as they are.
void disemblr::ElectricChange() {
    if (GameObject* fighter = ParentStick.get()) {
        forEachBelow(*fighter, [](GameObject& o) {
            auto* body = o.get<Rigidbody2D>();
            if (body && !o.get<teleportable>() && body->constraints != RigidbodyConstraints2D::FreezePosition)
                body->constraints &= ~RigidbodyConstraints2D::FreezeRotation;
        });
    }
    // Cleared even when the fighter is gone by now; otherwise no later touch would count.
    Eletric = false;
}

}  // namespace rc
