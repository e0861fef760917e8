/*
 * Gathers the fixtures around a box once, then answers point and segment probes by looping over
 * that list with Box2D's exact shape tests. The fixtures are raw pointers, so an instance must not
 * be probed after any of them is destroyed.
 */
#include "platform/physics/region_shapes.h"

#include <algorithm>

#include "platform/physics/box2d_glue.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"

namespace rc {

namespace {
// What the world's point look-up widens a point by: a shape it would find is found here too.
constexpr float kSlop = 1e-4f;
}  // namespace

RegionShapes::RegionShapes(PhysicsWorld& physics, Bounds2D box, int layerMask, Keep keep) {
    // The list stays empty then, and both probes answer false.
    if (!mathf::isFinite(box.min) || !mathf::isFinite(box.max)) return;
    struct Query : b2QueryCallback {
        uint32_t mask;
        Keep keep;
        std::vector<b2Fixture*>* out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = colliderOf(f);
            // Bounding boxes alone decide here, and a collider may add several fixtures.
            if (c && ((mask >> c->gameObject().layer()) & 1u) && (!keep || keep(c))) out->push_back(f);
            return true;
        }
    } q;
    q.mask = static_cast<uint32_t>(layerMask);
    q.keep = keep;
    q.out = &fixtures_;
    b2AABB aabb;
    aabb.lowerBound = toB2(box.min) - b2Vec2(kSlop, kSlop);
    aabb.upperBound = toB2(box.max) + b2Vec2(kSlop, kSlop);
    physics.box2d().QueryAABB(&q, aabb);
}

bool RegionShapes::holds(Vec2 point) const {
    if (!mathf::isFinite(point)) return false;
    b2Vec2 p = toB2(point);
    return std::any_of(fixtures_.begin(), fixtures_.end(), [&](b2Fixture* f) { return f->TestPoint(p); });
}

bool RegionShapes::crosses(Vec2 from, Vec2 to) const {
    if (!mathf::isFinite(from) || !mathf::isFinite(to) || (to - from).sqrLength() <= 0) return false;
    b2RayCastInput in;
    in.p1 = toB2(from);
    in.p2 = toB2(to);
    in.maxFraction = 1;
    for (b2Fixture* f : fixtures_) {
        b2RayCastOutput out;
        // A chain shape has one child per edge, and RayCast tests a single child.
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i)
            if (f->RayCast(&out, in, i)) return true;
    }
    return false;
}

}  // namespace rc
