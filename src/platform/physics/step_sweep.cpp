#include "platform/physics/step_sweep.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/surface_contact.h"

namespace rc {

namespace {

constexpr float kFar = 0.05f;        // m the farthest point of a body must go in a step to be looked at
constexpr float kLookEvery = 0.05f;  // m along the path between looks: a quarter of a limb's thickness
constexpr float kDeep = 0.02f;       // m in a piece past which a pose counts as gone into it
// m of path too short to carry a body across a piece: only where it ended is looked at.
constexpr float kThrough = 0.1f;

struct Path {
    b2Vec2 from, to, localCentre;
    float angleFrom, angleTo;
    float angleAt(float t) const { return angleFrom + t * (angleTo - angleFrom); }
    b2Transform at(float t) const {
        b2Transform x;
        x.q.Set(angleAt(t));
        x.p = from + t * (to - from) - b2Mul(x.q, localCentre);
        return x;
    }
};

// How deep the body is at the pose in its deepest surface, and the way out of that one.
float depthAt(const std::vector<NearSurface>& near, const b2Transform& at, b2Vec2* out = nullptr) {
    float depth = 0;
    for (const NearSurface& s : near) {
        SurfaceTouch t = touchAt(s, at);
        for (int i = 0; i < t.count; ++i)
            if (-t.separations[i] > depth) {
                depth = -t.separations[i];
                if (out) *out = t.normal;
            }
    }
    return depth;
}

// How far the farthest corner of the box round the body's shapes is from its centre.
float reachOf(const b2AABB& box, b2Vec2 centre) {
    b2Vec2 far = b2Max(b2Abs(box.lowerBound - centre), b2Abs(box.upperBound - centre));
    return far.Length();
}

}  // namespace

void recordStarts(const std::vector<b2Body*>& bodies, std::vector<StepStart>& starts) {
    starts.resize(bodies.size());
    for (size_t i = 0; i < bodies.size(); ++i)
        starts[i] = {bodies[i]->GetWorldCenter(), bodies[i]->GetAngle()};
}

void sweepBack(const b2World& world, const std::vector<b2Body*>& bodies,
               const std::vector<StepStart>& starts) {
    for (size_t i = 0; i < bodies.size() && i < starts.size(); ++i) {
        b2Body* body = bodies[i];
        if (body->GetType() != b2_dynamicBody) continue;
        Path path{starts[i].centre, body->GetWorldCenter(), body->GetLocalCenter(), starts[i].angle,
                  body->GetAngle()};
        b2AABB box = boxOf(*body);
        const float turning = std::fabs(path.angleTo - path.angleFrom) * reachOf(box, path.to);
        const float travel = (path.to - path.from).Length() + turning;
        if (!(travel > kFar) || !std::isfinite(travel)) continue;
        // The box round the body where it ended, grown to hold it where it started and as it turned.
        b2Vec2 back = path.from - path.to;
        b2Vec2 turn(turning, turning);
        box.lowerBound = b2Min(box.lowerBound, box.lowerBound + back) - turn;
        box.upperBound = b2Max(box.upperBound, box.upperBound + back) + turn;
        std::vector<NearSurface> near = surfacesNear(world, *body, box);
        if (near.empty()) continue;
        if (!(travel > kThrough) && !(depthAt(near, path.at(1)) > kDeep)) continue;
        const float allowed = std::max(depthAt(near, path.at(0)), kDeep);
        const int looks = static_cast<int>(std::ceil(std::min(travel, 10.0f) / kLookEvery));
        for (int k = 1; k <= looks; ++k) {
            b2Vec2 out = b2Vec2_zero;
            if (!(depthAt(near, path.at(static_cast<float>(k) / looks), &out) > allowed)) continue;
            const float keep = static_cast<float>(k - 1) / looks;
            body->SetTransform(path.at(keep).p, path.angleAt(keep));
            b2Vec2 v = body->GetLinearVelocity();
            float into = b2Dot(v, out);
            if (into < 0) body->SetLinearVelocity(v - into * out);
            break;
        }
    }
}

}  // namespace rc
