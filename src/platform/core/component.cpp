/*
 * Reaches the transform and world through the owning object, so a component needs its owner set
 * before these calls.
 */
#include "platform/core/component.h"

#include "platform/core/world.h"

namespace rc {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Disabling a component that has not awoken changes only the flag.
    if (awoken_ || on) owner_->world().activationChanged(*owner_);
}

}  // namespace rc
