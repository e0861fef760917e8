#pragma once
// Base of the game's behaviour classes: the per-step, per-frame and contact hooks, plus the calls by
// method name that behaviours schedule on themselves.
#include <string>

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace rc {

class Behaviour : public Component {
  public:
    bool isBehaviour() const final { return true; }

    virtual void fixedUpdate() {}  // every physics step
    virtual void update() {}       // every frame
    virtual void lateUpdate() {}   // after every frame's updates

    // Contact reports, delivered after the physics step that found them.
    virtual void onCollisionEnter(const Collision2D&) {}
    virtual void onCollisionExit(const Collision2D&) {}
    virtual void onTriggerEnter(Collider2D&) {}
    virtual void onTriggerStay(Collider2D&) {}
    virtual void onTriggerExit(Collider2D&) {}

    // Delayed and repeating calls of one of this behaviour's RC_METHODS, in scaled game time.
    void invoke(const std::string& method, float delaySeconds);
    void invokeRepeating(const std::string& method, float delaySeconds, float repeatSeconds);
    void cancelInvoke(const std::string& method);
    void cancelInvoke();
    bool isInvoking(const std::string& method) const;
};

}  // namespace rc
