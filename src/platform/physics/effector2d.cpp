/*
 * Registers an effector with the physics world while it is enabled, with phys_ doubling as the
 * registered flag.
 */
#include "platform/physics/effector2d.h"

#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

namespace rc {

Effector2D::~Effector2D() {
    if (phys_) phys_->removeEffector(this);
}

void Effector2D::onEnable() {
    if (phys_) return;
    phys_ = &world().service<PhysicsWorld>();
    phys_->addEffector(this);
}

void Effector2D::onDisable() {
    if (phys_) phys_->removeEffector(this);
    // Cleared so that a later onDestroy or the destructor does not remove it twice.
    phys_ = nullptr;
}

void Effector2D::onDestroy() { onDisable(); }

}  // namespace rc
