// Box2D solves joints a few iterations at a time, so a light limb between heavy or driven bodies (a
// kinematic lift under a forearm, a bouncy cap under a foot, a swung weapon) can be left hanging
// centimetres to decimetres off its joint after a step. Hinged and welded anchors are pulled back
// together after the step, each body moving by its share of the inverse mass, but never into something
// that does not move: what a resting body cannot take, the other body of the joint takes. A few passes
// over the joints let chains settle too.
#include <vector>

#include "platform/physics/box2d_glue.h"
#include "platform/physics/joint2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

namespace {

float inverseMass(const b2Body* b) {
    return b->GetType() == b2_dynamicBody && b->GetMass() > 0 ? 1 / b->GetMass() : 0;
}

// `move` without the part that would push the body into a static or kinematic surface it touches.
b2Vec2 withoutPressing(const b2Body* body, b2Vec2 move) {
    for (const b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
        const b2Contact* c = e->contact;
        if (!c->IsTouching() || e->other->GetType() == b2_dynamicBody || c->GetFixtureA()->IsSensor() ||
            c->GetFixtureB()->IsSensor())
            continue;
        b2WorldManifold m;
        c->GetWorldManifold(&m);
        // The manifold normal points from fixture A to fixture B; turn it to point out of the surface.
        b2Vec2 out = c->GetFixtureB()->GetBody() == body ? m.normal : -m.normal;
        float into = b2Dot(move, out);
        if (into < 0) move -= into * out;
    }
    return move;
}

// A body held on an axis by its constraints stays there (it is put back after the step anyway).
b2Vec2 withoutFrozenAxes(const b2Body* body, b2Vec2 move) {
    const Rigidbody2D* rb = rigidbodyOf(const_cast<b2Body*>(body));
    int frozen = rb ? rb->constraints & RigidbodyConstraints2D::FreezePosition : 0;
    if (frozen & RigidbodyConstraints2D::FreezePositionX) move.x = 0;
    if (frozen & RigidbodyConstraints2D::FreezePositionY) move.y = 0;
    return move;
}

b2Vec2 allowed(const b2Body* body, b2Vec2 move) {
    return withoutFrozenAxes(body, withoutPressing(body, move));
}

bool localAnchors(const b2Joint* j, b2Vec2& a, b2Vec2& b) {
    if (j->GetType() == e_revoluteJoint) {
        auto* r = static_cast<const b2RevoluteJoint*>(j);
        a = r->GetLocalAnchorA();
        b = r->GetLocalAnchorB();
        return true;
    }
    if (j->GetType() == e_weldJoint) {
        auto* w = static_cast<const b2WeldJoint*>(j);
        a = w->GetLocalAnchorA();
        b = w->GetLocalAnchorB();
        return true;
    }
    return false;
}

}  // namespace

void PhysicsWorld::projectJoints() {
    constexpr int kPasses = 16;
    // Each joint read once: the passes go over them many times. Bodies do not move until the end,
    // so the anchors stay where the step left them plus what their body has been moved by so far.
    struct Link {
        size_t a, b;  // slots in `bodies` and `moved`
        b2Vec2 anchorA, anchorB;
        float ia, ib;
    };
    std::vector<b2Body*> bodies;
    auto slotOf = [&](b2Body* body) {
        for (size_t i = 0; i < bodies.size(); ++i)
            if (bodies[i] == body) return i;
        bodies.push_back(body);
        return bodies.size() - 1;
    };
    std::vector<Link> links;
    links.reserve(joints_.size());
    for (Joint2D* j : joints_) {
        b2Joint* n = j->joint_;
        b2Vec2 localA, localB;
        if (!n || !localAnchors(n, localA, localB)) continue;
        b2Body* a = n->GetBodyA();
        b2Body* b = n->GetBodyB();
        float ia = inverseMass(a), ib = inverseMass(b);
        if (ia + ib <= 0) continue;
        links.push_back({slotOf(a), slotOf(b), b2Mul(a->GetTransform(), localA),
                         b2Mul(b->GetTransform(), localB), ia, ib});
    }
    std::vector<b2Vec2> moved(bodies.size(), b2Vec2_zero);
    for (int pass = 0; pass < kPasses; ++pass) {
        bool any = false;
        for (const Link& l : links) {
            b2Vec2 gap = (l.anchorB + moved[l.b]) - (l.anchorA + moved[l.a]);
            float length = gap.Length();
            if (!(length > kJointSlack) || !std::isfinite(length)) continue;
            b2Body* a = bodies[l.a];
            b2Body* b = bodies[l.b];
            const float ia = l.ia, ib = l.ib;
            // Moving A by x along the gap, or B by -x, closes it by x.
            b2Vec2 excess = ((length - kJointSlack) / length) * gap;
            b2Vec2 moveA = ia > 0 ? allowed(a, (ia / (ia + ib)) * excess) : b2Vec2_zero;
            b2Vec2 wantB = moveA - excess;
            b2Vec2 moveB = ib > 0 ? allowed(b, wantB) : b2Vec2_zero;
            // What B could not take, A takes if it can.
            if (ia > 0) moveA += allowed(a, moveB - wantB);
            if (moveA.LengthSquared() == 0 && moveB.LengthSquared() == 0) continue;  // blocked both ways
            moved[l.a] += moveA;
            moved[l.b] += moveB;
            any = true;
        }
        if (!any) break;
    }
    // Each body placed once, so the broad phase hears of it once whatever the number of passes.
    for (size_t i = 0; i < bodies.size(); ++i)
        if (moved[i].LengthSquared() > 0)
            bodies[i]->SetTransform(bodies[i]->GetPosition() + moved[i], bodies[i]->GetAngle());
}

}  // namespace rc
