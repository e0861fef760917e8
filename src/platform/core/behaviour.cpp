/*
 * Hands calls by name to the world's scheduler, keyed by this behaviour, with delays turned into
 * absolute times on the world's clock.
 */
#include "platform/core/behaviour.h"

#include "platform/core/world.h"

namespace rc {

void Behaviour::invoke(const std::string& method, float delaySeconds) {
    // The negative repeat interval stands for a single call; invokeRepeating passes a real one in
    // its place.
    world().scheduler().add(this, method, world().time().time + delaySeconds, -1.0f);
}

void Behaviour::invokeRepeating(const std::string& method, float delaySeconds, float repeatSeconds) {
    world().scheduler().add(this, method, world().time().time + delaySeconds, repeatSeconds);
}

void Behaviour::cancelInvoke(const std::string& method) { world().scheduler().cancel(this, &method); }
void Behaviour::cancelInvoke() { world().scheduler().cancel(this, nullptr); }

bool Behaviour::isInvoking(const std::string& method) const {
    return world().scheduler().pending(this, method);
}

}  // namespace rc
