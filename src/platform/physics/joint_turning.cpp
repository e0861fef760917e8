#include "platform/physics/joint_turning.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/box2d_glue.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/surface_contact.h"

namespace rc {

namespace {

constexpr int kIterations = 60;
// m any point of a body may go in one correction: less than half the thinnest limb or piece, so that
// no limb is carried across a plank between two looks at it.
constexpr float kStride = 0.15f;
constexpr float kSettled = 1e-3f;  // m: joints this close and nothing pushed out: no further round
constexpr float kReach = 1.5f;     // m around a body's poses in which surfaces are looked for
constexpr float kAllowedOverlap = b2_linearSlop;  // what the solver leaves of a resting contact anyway

// A body of the group as the solve places it: by its centre of mass, so that turning leaves it there.
struct Placed {
    b2Vec2 centre, localCentre;
    float angle = 0;
    b2Rot q;                                    // of `angle`
    float inverseMass = 0, inverseInertia = 0;  // 0: the solve does not move or turn it
    float radius = 0;                           // of a circle about the centre that holds its shapes
    b2AABB looked{};                            // where its surfaces were looked for: it must stay inside
    float allowedDepth = kAllowedOverlap;       // in a surface: no deeper than the step left it
    std::vector<NearSurface> near;

    void turn(float by) {
        if (by == 0) return;
        angle += by;
        q.Set(angle);
    }
    b2Transform transform() const { return {centre - b2Mul(q, localCentre), q}; }
    b2Vec2 arm(b2Vec2 local) const { return b2Mul(q, local - localCentre); }
    // How far a move and a turn would take its farthest point at most.
    float stride(b2Vec2 move, float by) const { return move.Length() + std::fabs(by) * radius; }
};

struct Pin {
    size_t a, b;            // places in the group's list
    b2Vec2 localA, localB;  // anchors in the bodies' frames
    bool weld = false;      // a weld also keeps the angle between its bodies
    bool limited = false;   // a hinge with limits: never turned further past them than it is
    float lower = 0, upper = 0, reference = 0, relative = 0;
};

float gapOf(const std::vector<Placed>& placed, const Pin& p) {
    const Placed &a = placed[p.a], &b = placed[p.b];
    return (b.centre + b.arm(p.localB) - a.centre - a.arm(p.localA)).Length();
}

// How far the body is in its deepest surface at the pose it has (0 when in none).
float depthOf(const Placed& body) {
    float depth = 0;
    b2Transform at = body.transform();
    for (const NearSurface& s : body.near) {
        SurfaceTouch t = touchAt(s, at);
        for (int i = 0; i < t.count; ++i) depth = std::max(depth, -t.separations[i]);
    }
    return depth;
}

// Returns how far apart the anchors were.
float pullTogether(std::vector<Placed>& placed, const Pin& p) {
    Placed &a = placed[p.a], &b = placed[p.b];
    const float ma = a.inverseMass, mb = b.inverseMass, ia = a.inverseInertia, ib = b.inverseInertia;
    b2Vec2 ra = a.arm(p.localA), rb = b.arm(p.localB);
    b2Vec2 c = b.centre + rb - a.centre - ra;
    b2Mat22 k;
    k.ex.x = ma + mb + ia * ra.y * ra.y + ib * rb.y * rb.y;
    k.ex.y = -ia * ra.x * ra.y - ib * rb.x * rb.y;
    k.ey.x = k.ex.y;
    k.ey.y = ma + mb + ia * ra.x * ra.x + ib * rb.x * rb.x;
    if (!(k.ex.x * k.ey.y - k.ex.y * k.ey.x > 1e-9f)) return 0;
    b2Vec2 impulse = -k.Solve(c);
    float longest = std::max(a.stride(ma * impulse, ia * b2Cross(ra, impulse)),
                             b.stride(mb * impulse, ib * b2Cross(rb, impulse)));
    if (longest > kStride) impulse *= kStride / longest;
    a.centre -= ma * impulse;
    a.turn(-ia * b2Cross(ra, impulse));
    b.centre += mb * impulse;
    b.turn(ib * b2Cross(rb, impulse));
    if (!p.weld && !p.limited) return c.Length();
    float turn = ia + ib;
    if (!(turn > 0)) return c.Length();
    float angle = b.angle - a.angle - p.reference, error = 0;
    if (p.weld)
        error = angle - p.relative;
    else if (angle < std::min(p.lower, p.relative))
        error = angle - std::min(p.lower, p.relative);
    else if (angle > std::max(p.upper, p.relative))
        error = angle - std::max(p.upper, p.relative);
    float swing =
        std::max(a.stride(b2Vec2_zero, ia * error / turn), b.stride(b2Vec2_zero, ib * error / turn));
    if (swing > kStride) error *= kStride / swing;
    a.turn(ia * error / turn);
    b.turn(-ib * error / turn);
    return c.Length();
}

// Returns whether it had to.
bool pushOut(Placed& body) {
    bool pushed = false;
    for (const NearSurface& s : body.near) {
        SurfaceTouch t = touchAt(s, body.transform());
        for (int i = 0; i < t.count; ++i) {
            float c = t.separations[i] + body.allowedDepth;
            if (c >= 0) continue;
            float rn = b2Cross(t.points[i] - body.centre, t.normal);
            float k = body.inverseMass + body.inverseInertia * rn * rn;
            if (!(k > 0)) continue;
            float impulse = -c / k;
            float longest =
                body.stride(body.inverseMass * impulse * t.normal, body.inverseInertia * impulse * rn);
            if (longest > kStride) impulse *= kStride / longest;
            body.centre += body.inverseMass * impulse * t.normal;
            body.turn(body.inverseInertia * impulse * rn);
            pushed = true;
        }
    }
    return pushed;
}

// The fixed surfaces a body could meet within kReach of where it is, as Box2D would let it touch them.
void findSurfaces(const b2World& world, const b2Body& body, b2Vec2 shift, Placed& out) {
    b2AABB box = boxOf(body);
    for (b2Vec2 corner : {box.lowerBound, box.upperBound, b2Vec2(box.lowerBound.x, box.upperBound.y),
                          b2Vec2(box.upperBound.x, box.lowerBound.y)})
        out.radius = std::max(out.radius, (corner - body.GetWorldCenter()).Length());
    // Where the step left it and where the shifts took it, and as far again as the turns may go.
    box.lowerBound = b2Min(box.lowerBound, box.lowerBound + shift) - b2Vec2(kReach, kReach);
    box.upperBound = b2Max(box.upperBound, box.upperBound + shift) + b2Vec2(kReach, kReach);
    out.looked = box;
    out.near = surfacesNear(world, body, box);
}

Placed placedOf(const b2Body& body, b2Vec2 shift) {
    Placed p;
    p.centre = body.GetWorldCenter() + shift;
    p.localCentre = body.GetLocalCenter();
    p.angle = body.GetAngle();
    p.q = body.GetTransform().q;
    if (body.GetType() != b2_dynamicBody || !(body.GetMass() > 0)) return p;
    const Rigidbody2D* rb = rigidbodyOf(const_cast<b2Body*>(&body));
    const int frozen = rb ? rb->constraints : 0;
    if (!(frozen & RigidbodyConstraints2D::FreezePosition)) p.inverseMass = 1 / body.GetMass();
    float inertia = body.GetInertia() - body.GetMass() * b2Dot(p.localCentre, p.localCentre);
    if (!(frozen & RigidbodyConstraints2D::FreezeRotation) && inertia > 0) p.inverseInertia = 1 / inertia;
    return p;
}

Pin pinOf(const b2Joint& j, size_t a, size_t b, b2Vec2 localA, b2Vec2 localB,
          const std::vector<Placed>& placed) {
    Pin p{a, b, localA, localB};
    float relative = placed[b].angle - placed[a].angle;
    if (j.GetType() == e_weldJoint) {
        p.weld = true;
        p.reference = static_cast<const b2WeldJoint&>(j).GetReferenceAngle();
    } else if (auto& r = static_cast<const b2RevoluteJoint&>(j); r.IsLimitEnabled()) {
        p.limited = true;
        p.reference = r.GetReferenceAngle();
        p.lower = r.GetLowerLimit();
        p.upper = r.GetUpperLimit();
    }
    p.relative = relative - p.reference;
    return p;
}

}  // namespace

void turnWedgedGroups(const b2World& world, const JointLinks& joints, float slack, std::vector<b2Vec2>& moved,
                      std::vector<float>& turned) {
    const std::vector<b2Body*>& bodies = joints.bodies;
    auto moves = [&](size_t i) { return bodies[i]->GetType() == b2_dynamicBody && bodies[i]->GetMass() > 0; };
    auto anchor = [&](size_t body, b2Vec2 local) {
        return b2Mul(bodies[body]->GetTransform(), local) + moved[body];
    };
    BodyGroups groups(bodies.size());
    for (auto [a, b] : joints.slots)
        if (moves(a) && moves(b)) groups.join(a, b);
    // The groups to look at again, by root: with a joint still open past the slack, or shifted further
    // than the surfaces the shifts knew of reach.
    std::vector<size_t> again;
    std::vector<char> open(bodies.size(), 0);
    for (size_t k = 0; k < joints.joints.size(); ++k) {
        auto [a, b] = joints.slots[k];
        if (!moves(a) && !moves(b)) continue;
        size_t root = groups.of(moves(a) ? a : b);
        float gap = (anchor(b, joints.localB[k]) - anchor(a, joints.localA[k])).Length();
        if (gap > slack && std::isfinite(gap)) open[root] = 1;
        if (open[root] || moved[a].Length() > b2_aabbExtension || moved[b].Length() > b2_aabbExtension)
            again.push_back(root);
    }
    std::sort(again.begin(), again.end());
    again.erase(std::unique(again.begin(), again.end()), again.end());

    std::vector<size_t> placeOf(bodies.size());
    for (size_t root : again) {
        // The group's bodies, and the bodies that hold it and do not move, each once.
        std::vector<Placed> placed;
        std::vector<size_t> slotOf;
        std::fill(placeOf.begin(), placeOf.end(), SIZE_MAX);
        auto place = [&](size_t slot) {
            if (placeOf[slot] != SIZE_MAX) return placeOf[slot];
            placeOf[slot] = placed.size();
            slotOf.push_back(slot);
            placed.push_back(placedOf(*bodies[slot], moved[slot]));
            if (moves(slot)) findSurfaces(world, *bodies[slot], moved[slot], placed.back());
            return placeOf[slot];
        };
        std::vector<Pin> pins;
        for (size_t k = 0; k < joints.joints.size(); ++k) {
            auto [a, b] = joints.slots[k];
            if (!(moves(a) && groups.of(a) == root) && !(moves(b) && groups.of(b) == root)) continue;
            size_t pa = place(a), pb = place(b);
            pins.push_back(pinOf(*joints.joints[k], pa, pb, joints.localA[k], joints.localB[k], placed));
        }
        // How deep each body was where the step left it: a shift may have taken one deeper, into a piece
        // too far off for the shifts to know of.
        std::vector<Placed> unshifted = placed;
        bool deeper = false;
        for (size_t i = 0; i < placed.size(); ++i) {
            unshifted[i].centre -= moved[slotOf[i]];
            placed[i].allowedDepth = std::max(depthOf(unshifted[i]), kAllowedOverlap);
            deeper = deeper || depthOf(placed[i]) > placed[i].allowedDepth + kAllowedOverlap;
        }
        if (!open[root] && !deeper) continue;
        // What the new poses must beat: the shifts, or the step, when the shifts took a body deeper.
        float gapToBeat = 0;
        for (const Pin& p : pins) gapToBeat = std::max(gapToBeat, gapOf(deeper ? unshifted : placed, p));

        for (int i = 0; i < kIterations; ++i) {
            float widest = 0;
            for (const Pin& p : pins) widest = std::max(widest, pullTogether(placed, p));
            bool pushed = false;
            for (Placed& b : placed)
                if (!b.near.empty()) pushed = pushOut(b) || pushed;
            if (widest < kSettled && !pushed) break;
        }

        // Kept when every joint ends closer, no body deeper than the step left it and none outside the
        // box its surfaces were looked for in; otherwise the shifts stand.
        float gapAfter = 0;
        for (const Pin& p : pins) gapAfter = std::max(gapAfter, gapOf(placed, p));
        bool kept = gapAfter < gapToBeat - 1e-3f;
        for (size_t i = 0; i < placed.size() && kept; ++i) {
            const Placed& b = placed[i];
            b2Vec2 r(b.radius, b.radius);
            bool fixed = b.inverseMass == 0 && b.inverseInertia == 0;
            kept = (fixed || b.looked.Contains({b.centre - r, b.centre + r})) &&
                   depthOf(b) <= b.allowedDepth + kAllowedOverlap;
        }
        if (!kept) continue;
        for (size_t i = 0; i < placed.size(); ++i) {
            size_t slot = slotOf[i];
            if (!moves(slot)) continue;
            const Placed& b = placed[i];
            moved[slot] = b.transform().p - bodies[slot]->GetPosition();
            turned[slot] = b.angle - bodies[slot]->GetAngle();
        }
    }
}

}  // namespace rc
