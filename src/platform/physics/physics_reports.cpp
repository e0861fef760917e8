// Delivery of the contact and trigger reports collected during a step: after the step, in the order
// Box2D found them, to both sides, each side's collider object and (if different) its body's object.
#include "platform/core/behaviour.h"
#include "platform/core/object.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/contact_recorder.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

namespace {

using Event = ContactRecorder::Event;
using Kind = ContactRecorder::Kind;

enum class Hook { CollisionEnter, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };

Hook hookFor(Kind k) {
    switch (k) {
        case Kind::CollisionEnter:
            return Hook::CollisionEnter;
        case Kind::CollisionExit:
            return Hook::CollisionExit;
        case Kind::TriggerEnter:
            return Hook::TriggerEnter;
        default:
            return Hook::TriggerExit;
    }
}

// Every active, enabled behaviour of an object, in component order. Hooks may add components (they
// hear the next report) or destroy things, which the handles notice.
template <class F>
void eachBehaviour(GameObject& o, F&& f) {
    Handle<GameObject> alive(&o);
    size_t n = o.components().size();
    for (size_t i = 0; i < n; ++i) {
        if (!alive || o.isPendingDestroy() || i >= o.components().size()) return;
        Component* c = o.components()[i].get();
        if (c->isBehaviour() && c->isActiveAndEnabled()) f(static_cast<Behaviour&>(*c));
    }
}

struct Side {
    Handle<Collider2D> own, other;
    Handle<Rigidbody2D> ownBody, otherBody;
    float sign;  // +1 when the receiver is the pair's second collider: recorded normals point towards it
};

void deliver(Hook hook, const Side& s, const Event* e) {
    Collider2D* own = s.own.get();
    Collider2D* other = s.other.get();
    if (!own || !other) return;
    Rigidbody2D* ownBody = s.ownBody.get();
    Rigidbody2D* otherBody = s.otherBody.get();

    Collision2D col;
    if (hook == Hook::CollisionEnter || hook == Hook::CollisionExit) {
        col.gameObject = otherBody ? &otherBody->gameObject() : &other->gameObject();
        col.collider = other;
        col.otherCollider = own;
        col.rigidbody = otherBody;
        col.otherRigidbody = ownBody;
        if (e) {
            for (const ContactPoint2D& p : e->points)
                col.contacts.push_back({p.point, p.normal * s.sign, p.separation});
            col.relativeVelocity = e->relativeVelocity * -s.sign;
        }
    }

    Handle<GameObject> receivers[2] = {&own->gameObject(), nullptr};
    if (ownBody && &ownBody->gameObject() != &own->gameObject()) receivers[1] = &ownBody->gameObject();
    for (auto& r : receivers) {
        GameObject* o = r.get();
        if (!o) continue;
        eachBehaviour(*o, [&](Behaviour& b) {
            if (!s.own || !s.other) return;
            switch (hook) {
                case Hook::CollisionEnter:
                    return b.onCollisionEnter(col);
                case Hook::CollisionExit:
                    return b.onCollisionExit(col);
                case Hook::TriggerEnter:
                    return b.onTriggerEnter(*other);
                case Hook::TriggerStay:
                    return b.onTriggerStay(*other);
                case Hook::TriggerExit:
                    return b.onTriggerExit(*other);
            }
        });
    }
}

}  // namespace

void PhysicsWorld::deliverReports() {
    // What handlers cause lands in fresh lists, delivered after the next step.
    std::vector<Event> events = recorder_->takeEvents();
    std::vector<ContactRecorder::TriggerPair> stays;
    for (const auto& p : recorder_->triggerPairs())
        if (p.since < stepIndex_) stays.push_back(p);

    for (const Event& e : events) {
        Hook hook = hookFor(e.kind);
        deliver(hook, {e.a, e.b, e.bodyA, e.bodyB, -1.0f}, &e);
        deliver(hook, {e.b, e.a, e.bodyB, e.bodyA, 1.0f}, &e);
    }
    for (const auto& p : stays) {
        Collider2D* a = p.a.get();
        Collider2D* b = p.b.get();
        if (!a || !b || !recorder_->touching(*a, *b)) continue;  // ended by an earlier handler
        deliver(Hook::TriggerStay, {p.a, p.b, a->attachedRigidbody(), b->attachedRigidbody(), -1.0f},
                nullptr);
        deliver(Hook::TriggerStay, {p.b, p.a, b->attachedRigidbody(), a->attachedRigidbody(), 1.0f}, nullptr);
    }
}

}  // namespace rc
