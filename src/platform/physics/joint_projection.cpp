// Box2D solves joints a few iterations at a time, so a light limb between heavy or driven bodies (a
// kinematic lift under a forearm, a bouncy cap under a foot, a swung weapon) can be left hanging
// centimetres to decimetres off its joint after a step. Hinged and welded anchors are pulled back
// together after the step, each body moving by its share of the inverse mass, but never into something
// that does not move: what a resting body cannot take, the other body of the joint takes. A few passes
// over the joints let chains settle too.
#include <utility>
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

// Where each joint's bodies have been moved so far this step; they are placed once at the end, so the
// broad phase hears of each body once whatever the number of passes.
class Moves {
  public:
    b2Vec2& of(b2Body* b) {
        for (auto& [body, by] : moves_)
            if (body == b) return by;
        return moves_.emplace_back(b, b2Vec2_zero).second;
    }
    b2Vec2 worldAnchor(b2Body* b, const b2Vec2& local) const {
        b2Vec2 p = b2Mul(b->GetTransform(), local);
        for (auto& [body, by] : moves_)  // most steps move nothing: the list stays short
            if (body == b) return p + by;
        return p;
    }
    void apply() {
        for (auto& [body, by] : moves_)
            if (by.LengthSquared() > 0) body->SetTransform(body->GetPosition() + by, body->GetAngle());
    }

  private:
    std::vector<std::pair<b2Body*, b2Vec2>> moves_;
};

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
    Moves moves;
    for (int pass = 0; pass < kPasses; ++pass) {
        bool moved = false;
        for (Joint2D* j : joints_) {
            b2Joint* n = j->joint_;
            b2Vec2 localA, localB;
            if (!n || !localAnchors(n, localA, localB)) continue;
            b2Body* a = n->GetBodyA();
            b2Body* b = n->GetBodyB();
            b2Vec2 gap = moves.worldAnchor(b, localB) - moves.worldAnchor(a, localA);
            float length = gap.Length();
            if (!(length > kJointSlack) || !std::isfinite(length)) continue;
            float ia = inverseMass(a), ib = inverseMass(b);
            if (ia + ib <= 0) continue;
            // Moving A by x along the gap, or B by -x, closes it by x.
            b2Vec2 excess = ((length - kJointSlack) / length) * gap;
            b2Vec2 moveA = ia > 0 ? allowed(a, (ia / (ia + ib)) * excess) : b2Vec2_zero;
            b2Vec2 wantB = moveA - excess;
            b2Vec2 moveB = ib > 0 ? allowed(b, wantB) : b2Vec2_zero;
            // What B could not take, A takes if it can.
            if (ia > 0) moveA += allowed(a, moveB - wantB);
            moves.of(a) += moveA;
            moves.of(b) += moveB;
            moved = true;
        }
        if (!moved) break;
    }
    moves.apply();
}

}  // namespace rc
