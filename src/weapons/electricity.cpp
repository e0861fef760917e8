/*
 * Makes a touched fighter intangible and replaces the constraints of its bodies until this object
 * is disabled or destroyed. onTriggerEnter filters the touches, strike saves each state before
 * changing it, and giveBack restores from those lists. A fighter is struck once per activation.
 */
#include "weapons/electricity.h"

#include <algorithm>

#include "fighters/Pied.h"
#include "game_state/teleportable.h"
#include "weapons/power_effects.h"
#include "weapons/weapon_frame.h"

namespace rc {

void electricity::awake() { weapon_frame::findSource(world(), source); }

// Only the other side's fighter: any other trigger entry (the ground, a prop) would switch off the
// colliders of the arena itself.
void electricity::onTriggerEnter(Collider2D& other) {
    GameObject& touched = other.gameObject();
    if (!power_effects::strikesOtherSide(gameObject().layer(), touched.layer())) return;
    GameObject* fighter = touched.parent();
    if (!fighter) return;
    ParentStick = fighter;
    auto same = [&](const Handle<GameObject>& h) { return h.get() == fighter; };
    // A second strike would save the already changed constraints as a body's own, and giveBack,
    // writing in order, would end on those.
    if (std::any_of(struck_.begin(), struck_.end(), same)) return;
    struck_.push_back(fighter);
    // Touched on a teleportable part, the fighter keeps its colliders but still gets the new
    // constraints.
    strike(*fighter, !touched.get<teleportable>());
}

void electricity::strike(GameObject& fighter, bool intangible) {
    if (intangible) holders_.emplace_back().apply(fighter);
    forEachBelow(fighter, [&](GameObject& o) {
        if (intangible)
            for (size_t i = 0; i < o.getAll<Collider2D>().size(); ++i) world().log().info("transparent");
        Rigidbody2D* body = o.get<Rigidbody2D>();
        if (!body || o.get<teleportable>()) return;
        if (Pied* foot = o.get<Pied>()) foot->haut = false;
        constraints_.push_back({body, body->constraints});
        // Assigned, not added: a body pinned in position can move until giveBack returns its saved
        // bits.
        body->constraints = RigidbodyConstraints2D::FreezeRotation;
    });
    if (source) source->playOneShot(PowerAbility1);
}

// Emptying the lists makes a second call harmless, as when onDestroy follows onDisable, and lets
// the same fighter be struck again after re-enabling.
void electricity::giveBack() {
    for (IntangibleHolder& h : holders_) h.restore();
    holders_.clear();
    for (auto& [h, bits] : constraints_)
        if (Rigidbody2D* body = h.get()) body->constraints = bits;
    constraints_.clear();
    struck_.clear();
}

void electricity::onDisable() { giveBack(); }
void electricity::onDestroy() { giveBack(); }

}  // namespace rc
