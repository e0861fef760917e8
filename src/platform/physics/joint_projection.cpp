// Box2D solves joints a few iterations at a time, so a light limb between heavy or driven bodies (a
// kinematic lift under a forearm, a bouncy cap under a foot, a swung weapon) can be left hanging
// centimetres to decimetres off its joint after a step. Hinged and welded anchors are pulled back
// together after the step, never into something that does not move. Each jointed group is first
// shifted as one (joint_groups.h); passes over the joints then settle what that leaves, a loop of
// joints or a group wedged so that no common shift fits: each body moves by its share of the inverse
// mass, and what a resting body cannot take, the other body of the joint takes. A group still open
// after that, or shifted into a piece, is placed again with its bodies free to turn (joint_turning.h). A
// joint open past the slack is pulled in to a centimetre inside it, so the gaps need not creep down to the
// slack pass after pass.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/physics/body_limits.h"
#include "platform/physics/box2d_glue.h"
#include "platform/physics/joint2d.h"
#include "platform/physics/joint_groups.h"
#include "platform/physics/joint_projection.h"
#include "platform/physics/joint_turning.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

namespace {

float inverseMass(const b2Body* b) {
    return b->GetType() == b2_dynamicBody && b->GetMass() > 0 ? 1 / b->GetMass() : 0;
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

// The joints to pull together, read again only when one of them is no longer the one read (a joint
// made again may sit where the old one was: its bodies and anchors are compared too).
JointLinks& PhysicsWorld::jointLinks() {
    if (!links_) links_ = std::make_unique<JointLinks>();
    JointLinks& l = *links_;
    size_t k = 0;
    bool same = true;
    for (Joint2D* j : joints_) {
        b2Joint* n = j->joint_;
        b2Vec2 localA, localB;
        if (!n || !localAnchors(n, localA, localB)) continue;
        same = same && k < l.joints.size() && l.joints[k] == n &&
               l.bodies[l.slots[k].first] == n->GetBodyA() && l.bodies[l.slots[k].second] == n->GetBodyB() &&
               l.localA[k] == localA && l.localB[k] == localB;
        ++k;
    }
    if (same && k == l.joints.size()) return l;
    l = {};
    auto slotOf = [&](b2Body* body) {
        for (size_t i = 0; i < l.bodies.size(); ++i)
            if (l.bodies[i] == body) return i;
        l.bodies.push_back(body);
        return l.bodies.size() - 1;
    };
    for (Joint2D* j : joints_) {
        b2Joint* n = j->joint_;
        b2Vec2 localA, localB;
        if (!n || !localAnchors(n, localA, localB)) continue;
        l.joints.push_back(n);
        l.slots.emplace_back(slotOf(n->GetBodyA()), slotOf(n->GetBodyB()));
        l.localA.push_back(localA);
        l.localB.push_back(localB);
    }
    return l;
}

void PhysicsWorld::projectJoints() {
    constexpr int kPasses = 64;
    constexpr float kPullTo = kJointSlack - 0.01f;
    const JointLinks& joints = jointLinks();
    const std::vector<b2Body*>& bodies = joints.bodies;
    // Bodies do not move until the end, so the anchors stay where the step left them plus what their
    // body has been moved by so far.
    std::vector<PinLink> links;
    links.reserve(joints.joints.size());
    for (size_t i = 0; i < joints.joints.size(); ++i) {
        auto [a, b] = joints.slots[i];
        float ia = inverseMass(bodies[a]), ib = inverseMass(bodies[b]);
        if (ia + ib <= 0) continue;
        links.push_back({a, b, b2Mul(bodies[a]->GetTransform(), joints.localA[i]),
                         b2Mul(bodies[b]->GetTransform(), joints.localB[i]), ia, ib});
    }
    std::vector<b2Vec2> moved(bodies.size(), b2Vec2_zero);
    // No body is moved much further than the widest gap: passes sliding bodies along surfaces, each
    // joint closed by opening the next, could otherwise carry a wedged group metres off.
    float widest = 0;
    for (const PinLink& l : links)
        if (float length = (l.anchorB - l.anchorA).Length(); std::isfinite(length))
            widest = std::max(widest, length);
    const float reach = 2 * widest;
    BodyLimits limits(*b2_, bodies.size());
    shiftJointGroups(links, bodies, limits, kJointSlack, kPullTo, moved);
    auto allowed = [&](size_t slot, b2Vec2 move) { return limits.allowed(slot, bodies[slot], move); };
    for (int pass = 0; pass < kPasses; ++pass) {
        bool any = false;
        for (const PinLink& l : links) {
            b2Vec2 gap = (l.anchorB + moved[l.b]) - (l.anchorA + moved[l.a]);
            if (!(gap.LengthSquared() > kJointSlack * kJointSlack)) continue;  // most are: no root taken
            float length = gap.Length();
            if (!std::isfinite(length)) continue;
            const float ia = l.ia, ib = l.ib;
            // Moving A by x along the gap, or B by -x, closes it by x.
            b2Vec2 excess = ((length - kPullTo) / length) * gap;
            b2Vec2 moveA = ia > 0 ? allowed(l.a, (ia / (ia + ib)) * excess) : b2Vec2_zero;
            b2Vec2 wantB = moveA - excess;
            b2Vec2 moveB = ib > 0 ? allowed(l.b, wantB) : b2Vec2_zero;
            // What B could not take, A takes if it can.
            if (ia > 0) moveA += allowed(l.a, moveB - wantB);
            // Blocked both ways, or turned along a surface so far that the gap would not close: a limb
            // wedged in a thin piece would otherwise be walked off by the passes, further each pass.
            b2Vec2 after = gap + moveB - moveA;
            if (!(after.LengthSquared() < gap.LengthSquared() - kJointSlack * kJointSlack * 1e-2f)) continue;
            if (!((moved[l.a] + moveA).Length() <= reach) || !((moved[l.b] + moveB).Length() <= reach))
                continue;
            moved[l.a] += moveA;
            moved[l.b] += moveB;
            any = true;
        }
        if (!any) break;
    }
    std::vector<float> turned(bodies.size(), 0);
    turnWedgedGroups(*b2_, joints, kJointSlack, moved, turned);
    // Each body placed once, so the broad phase hears of it once whatever the number of passes.
    for (size_t i = 0; i < bodies.size(); ++i)
        if (moved[i].LengthSquared() > 0 || turned[i] != 0)
            bodies[i]->SetTransform(bodies[i]->GetPosition() + moved[i], bodies[i]->GetAngle() + turned[i]);
}

}  // namespace rc
