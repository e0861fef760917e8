#include "platform/physics/rounded_polygon.h"

#include <cmath>
#include <new>

namespace rc {

namespace {

float segmentDistance(b2Vec2 p, b2Vec2 a, b2Vec2 b) {
    b2Vec2 ab = b - a;
    float t = b2Dot(p - a, ab) / b2Max(b2Dot(ab, ab), b2_epsilon);
    return b2Distance(p, a + b2Clamp(t, 0.0f, 1.0f) * ab);
}

// Adds a piece of mass `m` with centroid `c` and inertia `iCentroid` about it to `sum` (inertia about
// the origin, centroid as a running moment until the end).
void addPiece(b2MassData& sum, float m, b2Vec2 c, float iCentroid) {
    sum.mass += m;
    sum.center += m * c;
    sum.I += iCentroid + m * b2Dot(c, c);
}

}  // namespace

RoundedPolygonShape::RoundedPolygonShape(const b2Vec2* corners, int32 count, float radius) {
    Set(corners, count);
    m_radius = radius;
}

b2Shape* RoundedPolygonShape::Clone(b2BlockAllocator* allocator) const {
    void* mem = allocator->Allocate(sizeof(RoundedPolygonShape));
    auto* clone = new (mem) RoundedPolygonShape;
    *clone = *this;
    return clone;
}

bool RoundedPolygonShape::TestPoint(const b2Transform& xf, const b2Vec2& p) const {
    b2Vec2 local = b2MulT(xf, p);
    bool inside = true;
    float nearest = b2_maxFloat;
    for (int32 i = 0; i < m_count; ++i) {
        b2Vec2 a = m_vertices[i], b = m_vertices[(i + 1) % m_count];
        if (b2Dot(m_normals[i], local - a) > 0) inside = false;
        nearest = b2Min(nearest, segmentDistance(local, a, b));
    }
    return inside || nearest <= m_radius;
}

// The first place the ray meets the outline pushed out by the radius (a flat run along each side, a
// round corner at each corner). A ray that starts inside meets nothing, as with Box2D's circles.
bool RoundedPolygonShape::RayCast(b2RayCastOutput* output, const b2RayCastInput& input, const b2Transform& xf,
                                  int32) const {
    if (TestPoint(xf, input.p1)) return false;
    b2Vec2 p1 = b2MulT(xf.q, input.p1 - xf.p);
    b2Vec2 d = b2MulT(xf.q, input.p2 - xf.p) - p1;
    float best = input.maxFraction;
    b2Vec2 normal;
    bool hit = false;
    for (int32 i = 0; i < m_count; ++i) {
        b2Vec2 n = m_normals[i];
        b2Vec2 a = m_vertices[i] + m_radius * n, b = m_vertices[(i + 1) % m_count] + m_radius * n;
        float towards = b2Dot(n, d);
        if (towards < 0) {
            float t = b2Dot(n, a - p1) / towards;
            b2Vec2 q = p1 + t * d, ab = b - a;
            float along = b2Dot(q - a, ab);
            if (t >= 0 && t <= best && along >= 0 && along <= b2Dot(ab, ab)) {
                best = t, normal = n, hit = true;
            }
        }
        // The round corner: |p1 + t d - v| = r.
        b2Vec2 s = p1 - m_vertices[i];
        float qa = b2Dot(d, d), qb = b2Dot(s, d), qc = b2Dot(s, s) - m_radius * m_radius;
        float disc = qb * qb - qa * qc;
        if (qa < b2_epsilon || disc < 0) continue;
        float t = (-qb - std::sqrt(disc)) / qa;
        if (t >= 0 && t <= best) {
            best = t, hit = true;
            normal = s + t * d;
            normal.Normalize();
        }
    }
    if (!hit) return false;
    output->fraction = best;
    output->normal = b2Mul(xf.q, normal);
    return true;
}

// The core polygon, a slab of width `radius` outside each side, and a wedge of a disc at each corner
// (the wedges' angles add up to one turn).
void RoundedPolygonShape::ComputeMass(b2MassData* massData, float density) const {
    b2MassData core;
    b2PolygonShape::ComputeMass(&core, density);
    // b2Vec2's default constructor leaves it undefined, even inside a value-initialised b2MassData.
    b2MassData sum;
    sum.mass = 0;
    sum.center.SetZero();
    sum.I = 0;
    addPiece(sum, core.mass, core.center,
             core.I - core.mass * b2Dot(core.center, core.center));  // back to its own centroid
    const float r = m_radius;
    for (int32 i = 0; i < m_count && r > 0; ++i) {
        b2Vec2 a = m_vertices[i], b = m_vertices[(i + 1) % m_count], n = m_normals[i];
        float length = b2Distance(a, b);
        float m = density * length * r;
        addPiece(sum, m, 0.5f * (a + b) + (0.5f * r) * n, m * (length * length + r * r) / 12.0f);

        b2Vec2 before = m_normals[(i + m_count - 1) % m_count];
        float angle = std::atan2(b2Cross(before, n), b2Dot(before, n));  // the turn at corner a
        if (!(angle > 0)) continue;
        b2Vec2 bisector = before + n;
        bisector.Normalize();
        float wedge = density * 0.5f * angle * r * r;
        float reach = 4.0f * r * std::sin(0.5f * angle) / (3.0f * angle);  // corner to centroid
        addPiece(sum, wedge, a + reach * bisector, wedge * (0.5f * r * r - reach * reach));
    }
    massData->mass = sum.mass;
    massData->center = sum.mass > 0 ? (1.0f / sum.mass) * sum.center : core.center;
    massData->I = sum.I;
}

}  // namespace rc
