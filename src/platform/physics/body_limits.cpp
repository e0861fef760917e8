#include "platform/physics/body_limits.h"

#include "platform/physics/box2d_glue.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

namespace {

// The way out of a surface the body's shape is near but not yet touching, and how far off it is.
bool nearSurface(const b2Contact& c, const b2Body* body, BodyLimits::Surface& out) {
    const b2Fixture* a = c.GetFixtureA();
    const b2Fixture* b = c.GetFixtureB();
    b2DistanceInput in;
    in.proxyA.Set(a->GetShape(), c.GetChildIndexA());
    in.proxyB.Set(b->GetShape(), c.GetChildIndexB());
    in.transformA = a->GetBody()->GetTransform();
    in.transformB = b->GetBody()->GetTransform();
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
        if (surfaces_[i].room > 0) continue;
        float into = b2Dot(move, surfaces_[i].normal);
        if (into < 0) move -= into * surfaces_[i].normal;
    }
    if (s.frozen & RigidbodyConstraints2D::FreezePositionX) move.x = 0;
    if (s.frozen & RigidbodyConstraints2D::FreezePositionY) move.y = 0;
    return move;
}

const BodyLimits::Span& BodyLimits::spanOf(size_t slot, const b2Body* body) {
    Span& s = spans_[slot];
    if (s.known) return s;
    s.known = true;
    s.first = static_cast<uint32_t>(surfaces_.size());
    for (const b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        const b2Contact* c = e->contact;
        if (e->other->GetType() == b2_dynamicBody || c->GetFixtureA()->IsSensor() ||
            c->GetFixtureB()->IsSensor())
            continue;
        Surface surface;
        if (c->IsTouching()) {
            b2WorldManifold m;
            c->GetWorldManifold(&m);
            // The manifold normal points from fixture A to fixture B; turn it to point out of the surface.
            surfaces_.push_back({c->GetFixtureB()->GetBody() == body ? m.normal : -m.normal, 0});
        } else if (nearSurface(*c, body, surface)) {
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
