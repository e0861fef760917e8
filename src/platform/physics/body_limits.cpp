/*
 * Works out what blocks a body and trims a wanted move to what the blockers allow. Every query
 * goes through spanOf, which fills the slot on first use from the body's Box2D contacts and
 * constraints; lookFurther can then widen that slot once. All slots keep their surfaces in one
 * shared vector and refer to it by index range, so a slot's entries must stay contiguous, and
 * growing the vector invalidates spans handed out earlier.
 */
#include "platform/physics/body_limits.h"

#include "platform/physics/box2d_glue.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/surface_contact.h"

namespace rc {

namespace {

// The way out of a surface the body's shape is near but not yet touching, and how far off it is.
bool nearSurface(const b2Fixture* a, int childA, const b2Fixture* b, int childB, const b2Body* body,
                 BodyLimits::Surface& out) {
    b2DistanceInput in;
    in.proxyA.Set(a->GetShape(), childA);
    in.proxyB.Set(b->GetShape(), childB);
    in.transformA = a->GetBody()->GetTransform();
    in.transformB = b->GetBody()->GetTransform();
    // With radii on, the gap is measured between the outer skins, and b2Distance reports 0 once
    // they meet. The test below therefore also protects the division by the distance.
    in.useRadii = true;
    b2SimplexCache cache{};
    b2DistanceOutput d;
    b2Distance(&d, &cache, &in);
    if (!(d.distance > 0)) return false;  // overlapping without a manifold yet: the solver's business
    b2Vec2 out_ = b->GetBody() == body ? d.pointB - d.pointA : d.pointA - d.pointB;
    out.normal = (1 / d.distance) * out_;
    out.room = d.distance;
    return true;
}

}  // namespace

BodyLimits::Stops BodyLimits::stops(size_t slot, const b2Body* body) {
    const Span& s = spanOf(slot, body);
    return {std::span<const Surface>(surfaces_.data() + s.first, s.count), s.frozen, s.heldAt};
}

b2Vec2 BodyLimits::allowed(size_t slot, const b2Body* body, b2Vec2 move) {
    const Span& s = spanOf(slot, body);
    for (uint32_t i = s.first; i < s.first + s.count; ++i) {
        float into = -b2Dot(move, surfaces_[i].normal);
        // Only the excess over the room is taken back, so sliding along the surface survives. With
        // normal (0, 1), room 0.2 and move (1, -0.5), into is 0.5 and the move becomes (1, -0.2).
        if (into > surfaces_[i].room) move += (into - surfaces_[i].room) * surfaces_[i].normal;
    }
    // Frozen axes come last because the surface corrections above may have added movement along
    // them.
    if (s.frozen & RigidbodyConstraints2D::FreezePositionX) move.x = 0;
    if (s.frozen & RigidbodyConstraints2D::FreezePositionY) move.y = 0;
    return move;
}

bool BodyLimits::lookFurther(size_t slot, const b2Body* body) {
    Span& s = spanOf(slot, body);
    if (s.far) return false;
    // Set before searching, so a search that finds nothing is not repeated either.
    s.far = true;
    b2AABB box = boxOf(*body);
    box.lowerBound -= b2Vec2(kLookAround, kLookAround);
    box.upperBound += b2Vec2(kLookAround, kLookAround);
    // The span moves to the end, so that it stays in one piece with what is added.
    const uint32_t first = static_cast<uint32_t>(surfaces_.size());
    for (uint32_t i = s.first; i < s.first + s.count; ++i) surfaces_.push_back(surfaces_[i]);
    for (const NearSurface& n : surfacesNear(world_, *body, box)) {
        bool paired = false;
        // Paired surfaces were already considered by spanOf; adding them again would duplicate
        // them.
        for (const b2ContactEdge* e = body->GetContactList(); e && !paired; e = e->next)
            paired = e->contact->GetFixtureA() == n.surface || e->contact->GetFixtureB() == n.surface;
        Surface surface;
        if (!paired && nearSurface(n.own, 0, n.surface, n.child, body, surface) && surface.room < kLookAround)
            surfaces_.push_back(surface);
    }
    const uint32_t count = static_cast<uint32_t>(surfaces_.size()) - first;
    // s.count still holds the old size here, so this is true only if something new was added.
    const bool found = count > s.count;
    s.first = first;
    s.count = count;
    return found;
}

BodyLimits::Span& BodyLimits::spanOf(size_t slot, const b2Body* body) {
    Span& s = spans_[slot];
    if (s.known) return s;
    s.known = true;
    s.first = static_cast<uint32_t>(surfaces_.size());
    for (const b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        const b2Contact* c = e->contact;
        // Dynamic bodies can move away and sensors do not block, so neither counts as a limit.
        if (e->other->GetType() == b2_dynamicBody || c->GetFixtureA()->IsSensor() ||
            c->GetFixtureB()->IsSensor())
            continue;
        Surface surface;
        if (c->IsTouching()) {
            b2WorldManifold m;
            c->GetWorldManifold(&m);
            // The manifold normal points from fixture A to fixture B; turn it to point out of the surface.
            surfaces_.push_back({c->GetFixtureB()->GetBody() == body ? m.normal : -m.normal, 0});
        } else if (nearSurface(c->GetFixtureA(), c->GetChildIndexA(), c->GetFixtureB(), c->GetChildIndexB(),
                               body, surface)) {
            surfaces_.push_back(surface);
        }
    }
    s.count = static_cast<uint32_t>(surfaces_.size()) - s.first;
    const Rigidbody2D* rb = rigidbodyOf(const_cast<b2Body*>(body));
    s.frozen = rb ? rb->constraints & RigidbodyConstraints2D::FreezePosition : 0;
    if (s.frozen) s.heldAt = toB2(rb->frozenAt());
    return s;
}

}  // namespace rc
