/*
 * Turns Box2D's contact callbacks, which come per pair of fixtures, into enter and exit events per
 * pair of colliders, queued until takeEvents. BeginContact and EndContact count touching fixtures
 * in pairs_. An end may be held back: during a rebuild the pair goes into limbo, and a solid pair
 * whose colliders are both still attached is marked as parting. afterStep then closes the pairs
 * that have not begun again, through finish, which queues the exit and erases the pair.
 */
#include "platform/physics/contact_recorder.h"

#include <algorithm>
#include <optional>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/joint2d.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

namespace {

// Slot in the upper half, generation in the lower, so two objects using the same slot under
// different generations get different ids.
uint64_t idOf(const Identity& i) { return (static_cast<uint64_t>(i.slot()) << 32) | i.generation(); }

Vec2 finiteOrZero(Vec2 v) { return mathf::isFinite(v) ? v : Vec2{}; }

// Velocity of b's material point minus a's, at a world point.
Vec2 relativeAt(b2Contact* c, b2Vec2 p) {
    b2Body* a = c->GetFixtureA()->GetBody();
    b2Body* b = c->GetFixtureB()->GetBody();
    return finiteOrZero(
        fromB2(b->GetLinearVelocityFromWorldPoint(p) - a->GetLinearVelocityFromWorldPoint(p)));
}

// Gap between the surfaces of two colliders (0 when they overlap), or nothing when either has left
// the simulation.
std::optional<float> gapBetween(const Collider2D& a, const Collider2D& b) {
    if (!a.attached() || !b.attached() || a.fixtures().empty() || b.fixtures().empty()) return std::nullopt;
    // Starts at the maximum and keeps the smallest gap over each combination of fixtures and child
    // shapes.
    float gap = b2_maxFloat;
    for (b2Fixture* fa : a.fixtures())
        for (b2Fixture* fb : b.fixtures())
            for (int32 i = 0; i < fa->GetShape()->GetChildCount(); ++i)
                for (int32 j = 0; j < fb->GetShape()->GetChildCount(); ++j) {
                    b2DistanceInput in;
                    in.proxyA.Set(fa->GetShape(), i);
                    in.proxyB.Set(fb->GetShape(), j);
                    in.transformA = fa->GetBody()->GetTransform();
                    in.transformB = fb->GetBody()->GetTransform();
                    // Circle radii and polygon skins are taken off the distance, so shapes whose
                    // skins meet have a gap of 0.
                    in.useRadii = true;
                    b2SimplexCache cache;
                    cache.count = 0;
                    b2DistanceOutput out;
                    b2Distance(&out, &cache, &in);
                    gap = std::min(gap, out.distance);
                }
    return gap;
}

}  // namespace

// The smaller id goes first, so both argument orders find the same pair: ids 7 and 3 give {3, 7}
// either way.
ContactRecorder::Key ContactRecorder::keyOf(const Collider2D& a, const Collider2D& b) {
    uint64_t x = idOf(a), y = idOf(b);
    return x < y ? Key{x, y} : Key{y, x};
}

// Decides by the project's layer table instead of Box2D's category and mask bits. A fixture with
// no collider behind it collides with everything.
bool ContactRecorder::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    Collider2D* a = colliderOf(fa);
    Collider2D* b = colliderOf(fb);
    if (!a || !b) return true;
    return world_.project().layersCollide(a->gameObject().layer(), b->gameObject().layer());
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    Collider2D* a = colliderOf(contact->GetFixtureA());
    Collider2D* b = colliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    Pair& pair = pairs_[keyOf(*a, *b)];
    // With two fixtures touching, the count goes 0, 1, 2 and only the first step reports;
    // EndContact likewise acts only on reaching 0.
    if (pair.count++ > 0) return;      // another fixture of the same two colliders
    if (pair.limbo || pair.parting) {  // still the same contact: no new report
        // The key stays in limbo_ or parting_; afterStep sees the cleared flag and passes over it.
        pair.limbo = pair.parting = false;
        return;
    }
    bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    pair.trigger = trigger;
    // Sides and bodies are stored so that the exit event names them in the same order as the enter
    // event.
    pair.a = a;
    pair.b = b;
    pair.bodyA = rigidbodyOf(contact->GetFixtureA()->GetBody());
    pair.bodyB = rigidbodyOf(contact->GetFixtureB()->GetBody());

    Event e{
        trigger ? Kind::TriggerEnter : Kind::CollisionEnter, pair.a, pair.b, pair.bodyA, pair.bodyB, {}, {}};
    if (trigger) {
        triggers_.push_back({pair.a, pair.b, step_});
        // Sensors produce no contact points, so the velocity is taken midway between the two
        // centres of mass.
        b2Vec2 centre = 0.5f * (contact->GetFixtureA()->GetBody()->GetWorldCenter() +
                                contact->GetFixtureB()->GetBody()->GetWorldCenter());
        e.relativeVelocity = relativeAt(contact, centre);
    } else {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        int n = contact->GetManifold()->pointCount;
        for (int i = 0; i < n; ++i)
            e.points.push_back({finiteOrZero(fromB2(wm.points[i])), finiteOrZero(fromB2(wm.normal)),
                                std::isfinite(wm.separations[i]) ? wm.separations[i] : 0.0f});
        b2Vec2 at = n > 0 ? wm.points[0] : contact->GetFixtureA()->GetBody()->GetWorldCenter();
        e.relativeVelocity = relativeAt(contact, at);
    }
    events_.push_back(std::move(e));
}

void ContactRecorder::EndContact(b2Contact* contact) {
    Collider2D* a = colliderOf(contact->GetFixtureA());
    Collider2D* b = colliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    auto it = pairs_.find(keyOf(*a, *b));
    // An end with no counted begin is ignored, which keeps the count from going below zero.
    if (it == pairs_.end() || it->second.count == 0) return;
    if (--it->second.count > 0) return;
    if (rebuilding_ > 0) {
        it->second.limbo = true;
        limbo_.push_back(it->first);
        return;
    }
    // A solid pair is not finished yet: settleParting waits for a real gap, so a body trembling on
    // a surface does not send exit and enter again and again.
    if (!it->second.trigger && a->attached() && b->attached()) {  // not a collider leaving
        if (!it->second.parting) parting_.push_back(it->first);
        it->second.parting = true;
        return;
    }
    // Oriented as the pair began.
    Vec2 rel = relativeAt(contact, contact->GetFixtureA()->GetBody()->GetWorldCenter());
    // Box2D may list the fixtures the other way round this time, which flips the sign of the
    // difference.
    if (colliderOf(contact->GetFixtureA()) != it->second.a.get()) rel = -rel;
    finish(it, rel);
}

void ContactRecorder::finish(std::unordered_map<Key, Pair, KeyHash>::iterator it, Vec2 relativeVelocity) {
    Pair& p = it->second;
    events_.push_back({p.trigger ? Kind::TriggerExit : Kind::CollisionExit,
                       p.a,
                       p.b,
                       p.bodyA,
                       p.bodyB,
                       {},
                       relativeVelocity});
    if (p.trigger)
        std::erase_if(triggers_,
                      [&](const TriggerPair& t) { return sameHandle(t.a, p.a) && sameHandle(t.b, p.b); });
    // Erased last, because p refers into the map. The caller's iterator is invalid afterwards.
    pairs_.erase(it);
}

void ContactRecorder::afterStep() {
    for (const Key& k : limbo_) {
        auto it = pairs_.find(k);
        // A key can be listed twice after two rebuilds; once the first has finished the pair, the
        // second no longer finds it.
        if (it != pairs_.end() && it->second.limbo && it->second.count == 0) finish(it, {});
    }
    limbo_.clear();
    settleParting();
}

void ContactRecorder::settleParting() {
    std::vector<Key> still;
    for (const Key& k : parting_) {
        auto it = pairs_.find(k);
        if (it == pairs_.end() || !it->second.parting) continue;  // touching again, or finished
        Pair& p = it->second;
        Collider2D* a = p.a.get();
        Collider2D* b = p.b.get();
        // Stays empty when a collider is gone or disabled, or the layers no longer collide, and
        // the pair then finishes at once.
        std::optional<float> gap;
        if (a && b && a->isActiveAndEnabled() && b->isActiveAndEnabled() &&
            world_.project().layersCollide(a->gameObject().layer(), b->gameObject().layer()))
            gap = gapBetween(*a, *b);
        if (gap && *gap <= kContactOffset) {
            still.push_back(k);
            continue;
        }
        Vec2 rel;
        // No contact is left to supply a point, so the difference of the bodies' linear velocities
        // stands in.
        if (a && b && a->host() && b->host())
            rel = finiteOrZero(fromB2(b->host()->GetLinearVelocity() - a->host()->GetLinearVelocity()));
        finish(it, rel);
    }
    parting_ = std::move(still);
}

std::vector<ContactRecorder::Event> ContactRecorder::takeEvents() {
    std::vector<Event> out = std::move(events_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    events_.clear();
    return out;
}

bool ContactRecorder::touching(const Collider2D& a, const Collider2D& b) const {
    auto it = pairs_.find(keyOf(a, b));
    // Limbo and parting count as touching, since no exit has been reported for them.
    return it != pairs_.end() && (it->second.count > 0 || it->second.limbo || it->second.parting);
}

// Drops entries with a collider that no longer resolves, so readers find both sides present.
void ContactRecorder::forgetDead() {
    std::erase_if(events_, [](const Event& e) { return !e.a || !e.b; });
    std::erase_if(triggers_, [](const TriggerPair& t) { return !t.a || !t.b; });
}

// Box2D calls these when destroying a body takes a joint or fixture with it, not when one is
// destroyed directly.
void ContactRecorder::SayGoodbye(b2Joint* joint) {
    if (Joint2D* j = jointOf(joint)) j->nativeGone();
}

void ContactRecorder::SayGoodbye(b2Fixture* fixture) {
    if (Collider2D* c = colliderOf(fixture)) c->fixtureGone(fixture);
}

}  // namespace rc
