/*
 * Works out how one body's shapes would meet the fixed surfaces around it at a pose the body has
 * not been given, without moving it. surfacesNear pairs the body's fixtures with single children
 * of nearby surfaces, and touchAt runs Box2D's collision routine on one such pair at the trial
 * pose. boxOf gives the box round the body, which a caller can grow to cover a movement before
 * asking for surfaces. The pairs hold plain pointers, so they are good only while those fixtures
 * exist.
 */
#include "platform/physics/surface_contact.h"

namespace rc {

namespace {

// The manifold of shapes a and b the way Box2D pairs them: an edge or a polygon comes first.
bool collide(b2Manifold& m, const b2Shape* a, const b2Transform& xa, const b2Shape* b,
             const b2Transform& xb) {
    using T = b2Shape::Type;
    // These casts check nothing themselves: each is used only in a branch that has already tested
    // the shape's type.
    auto circle = [](const b2Shape* s) { return static_cast<const b2CircleShape*>(s); };
    auto polygon = [](const b2Shape* s) { return static_cast<const b2PolygonShape*>(s); };
    auto edge = [](const b2Shape* s) { return static_cast<const b2EdgeShape*>(s); };
    if (a->GetType() == T::e_circle && b->GetType() == T::e_circle)
        b2CollideCircles(&m, circle(a), xa, circle(b), xb);
    else if (a->GetType() == T::e_polygon && b->GetType() == T::e_circle)
        b2CollidePolygonAndCircle(&m, polygon(a), xa, circle(b), xb);
    else if (a->GetType() == T::e_polygon && b->GetType() == T::e_polygon)
        b2CollidePolygons(&m, polygon(a), xa, polygon(b), xb);
    else if (a->GetType() == T::e_edge && b->GetType() == T::e_circle)
        b2CollideEdgeAndCircle(&m, edge(a), xa, circle(b), xb);
    else if (a->GetType() == T::e_edge && b->GetType() == T::e_polygon)
        b2CollideEdgeAndPolygon(&m, edge(a), xa, polygon(b), xb);
    else
        return false;
    // True says only that the pair of types was handled; whether the shapes touch is in
    // m.pointCount.
    return true;
}

}  // namespace

SurfaceTouch touchAt(const NearSurface& s, const b2Transform& at) {
    SurfaceTouch out;
    const b2Shape* own = s.own->GetShape();
    const b2Shape* surface = s.surface->GetShape();
    b2EdgeShape edge;
    // A chain is collided one edge at a time. The edge is declared outside this block because
    // surface points at it for the rest of the method.
    if (surface->GetType() == b2Shape::e_chain) {
        static_cast<const b2ChainShape*>(surface)->GetChildEdge(&edge, s.child);
        surface = &edge;
    }
    const b2Transform& there = s.surface->GetBody()->GetTransform();
    // Box2D wants the edge or the polygon first; a body's own shape is never an edge or a chain here.
    const bool ownFirst = own->GetType() == b2Shape::e_polygon && surface->GetType() == b2Shape::e_circle;
    b2Manifold m;
    bool known = ownFirst ? collide(m, own, at, surface, there) : collide(m, surface, there, own, at);
    // The manifold has no starting values and is filled only when collide returns true, so known
    // must be tested before pointCount.
    if (!known || m.pointCount == 0) return out;
    b2WorldManifold w;
    if (ownFirst)
        w.Initialize(&m, at, own->m_radius, there, surface->m_radius);
    else
        w.Initialize(&m, there, surface->m_radius, at, own->m_radius);
    out.count = m.pointCount;
    // Box2D's normal runs from the first shape to the second. For a polygon body resting on top of
    // a circle the body goes first and w.normal is (0, -1); turned round it is (0, 1), out of the
    // surface.
    out.normal = ownFirst ? -w.normal : w.normal;
    for (int i = 0; i < m.pointCount; ++i) out.points[i] = w.points[i], out.separations[i] = w.separations[i];
    return out;
}

std::vector<NearSurface> surfacesNear(const b2World& world, const b2Body& body, const b2AABB& box) {
    struct Query : b2QueryCallback {
        const b2Body* body;
        std::vector<const b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            const b2Body* other = f->GetBody();
            // Returning true passes over this fixture and goes on with the query; false would end
            // it.
            if (other->GetType() == b2_dynamicBody || f->IsSensor()) return true;
            for (const b2JointEdge* j = body->GetJointList(); j; j = j->next)
                if (j->other == other && !j->joint->GetCollideConnected()) return true;
            found.push_back(f);
            return true;
        }
    } q;
    q.body = &body;
    const_cast<b2World&>(world).QueryAABB(&q, box);
    b2ContactFilter* filter = world.GetContactManager().m_contactFilter;
    std::vector<NearSurface> near;
    for (const b2Fixture* own = body.GetFixtureList(); own; own = own->GetNext()) {
        if (own->IsSensor()) continue;
        for (const b2Fixture* f : q.found) {
            // Filtering is by pair of fixtures, so one fixture of the body may meet a surface that
            // another passes through. With no filter set, no pair is refused here.
            if (filter && !filter->ShouldCollide(const_cast<b2Fixture*>(own), const_cast<b2Fixture*>(f)))
                continue;
            // The query reports whole fixtures, so a long chain is cut down here to the edges
            // whose own boxes overlap.
            for (int c = 0; c < f->GetShape()->GetChildCount(); ++c)
                if (b2TestOverlap(f->GetAABB(c), box)) near.push_back({own, f, c});
        }
    }
    return near;
}

b2AABB boxOf(const b2Body& body) {
    // Starting from the centre of mass gives Combine a valid box to grow; a body without fixtures
    // gets a box of no size at that point.
    b2AABB box{body.GetWorldCenter(), body.GetWorldCenter()};
    for (const b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
        for (int c = 0; c < f->GetShape()->GetChildCount(); ++c) box.Combine(f->GetAABB(c));
    return box;
}

}  // namespace rc
