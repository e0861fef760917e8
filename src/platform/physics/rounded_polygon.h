#pragma once
// A convex polygon grown by a radius all round: the shape a disc sweeps along the polygon's outline.
// A capsule is one of these about a thin core, so a limb is one fixture (one proxy, one contact with
// the ground) where a box and two discs made three. Box2D already collides and sweeps polygons with
// their radius; what it leaves out of the radius (mass, point and ray tests) is answered here.
#include <box2d/box2d.h>

namespace rc {

class RoundedPolygonShape final : public b2PolygonShape {
  public:
    RoundedPolygonShape(const b2Vec2* corners, int32 count, float radius);

    b2Shape* Clone(b2BlockAllocator* allocator) const override;
    bool TestPoint(const b2Transform& xf, const b2Vec2& p) const override;
    bool RayCast(b2RayCastOutput* output, const b2RayCastInput& input, const b2Transform& xf,
                 int32 childIndex) const override;
    void ComputeMass(b2MassData* massData, float density) const override;

  private:
    RoundedPolygonShape() = default;
};

// Box2D frees a fixture's polygon as a plain one: the grown shape must stay the same size.
static_assert(sizeof(RoundedPolygonShape) == sizeof(b2PolygonShape));

}  // namespace rc
