/*
 * Landing on tagged ground starts a lift that moves another body each physics step, until the foot
 * leaves a contact or the step counter runs out. Touching or leaving such ground also refills the
 * steering behaviour's ColTime.
 */
#include "fighters/Pied.h"

#include "platform/core/world.h"
#include "platform/physics/collision2d.h"

namespace rc {

namespace {
constexpr int kLiftSteps = 100;     // a grounded foot stops lifting after this long
constexpr int kGroundMemory = 100;  // ColTime after touching or leaving ground
constexpr float kBounceLift = 25;
}  // namespace

void Pied::awake() { rgPied = getComponent<Rigidbody2D>(); }

void Pied::grounded(float lift) {
    TimeControll = 0;
    jump.y = lift;
    haut = true;
    if (DirectionJoueur) DirectionJoueur->ColTime = kGroundMemory;
}

void Pied::onCollisionEnter(const Collision2D& c) {
    if (!c.gameObject) return;
    if (c.gameObject->compareTag("sol"))
        grounded(puissanceJump + 5.5f);
    else if (c.gameObject->compareTag("rebond"))
        grounded(kBounceLift);
}

void Pied::onCollisionExit(const Collision2D& c) {
    // Leaving a collider of whatever tag ends the lift, while the refill below needs a ground tag.
    haut = false;
    if (c.gameObject && (c.gameObject->compareTag("sol") || c.gameObject->compareTag("rebond")) &&
        DirectionJoueur)
        DirectionJoueur->ColTime = kGroundMemory;
}

void Pied::fixedUpdate() {
    // A lift of 25 with a 0.02 s step raises the body by 0.5 per step.
    if (haut && rg) rg->movePosition(rg->position() + jump * world().time().fixedDeltaTime);
    TimeControll += 1;
    if (TimeControll > kLiftSteps) haut = false;
}

}  // namespace rc
