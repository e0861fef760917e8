/*
 * Cuts a polygon into triangles by clipping ears and returns them as index triples into the input
 * points. triangulate first turns away flat and self-crossing outlines, then copies the indices
 * into a counter-clockwise ring and removes one corner at a time until three are left. signedArea2
 * supplies both the flatness test and the winding that the corner tests rely on.
 */
#include "platform/render/triangulate.h"

#include <cmath>

namespace rc {

namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Needs a, b, c counter-clockwise; a point on an edge counts as inside, so it blocks the ear.
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

bool segmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    // Strict signs: segments that only touch or lie on one line do not count as crossing.
    float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

}  // namespace

float signedArea2(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a;
}

bool triangulate(const std::vector<Vec2>& poly, std::vector<int>& out) {
    out.clear();
    const int n = static_cast<int>(poly.size());
    if (n < 3) return false;
    float area = signedArea2(poly);
    // Written as a negated test so that a NaN area fails too.
    if (!(std::fabs(area) > 1e-12f)) return false;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a point
            if (segmentsCross(poly[i], poly[(i + 1) % n], poly[j], poly[(j + 1) % n])) return false;
        }

    std::vector<int> ring(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) ring[i] = area > 0 ? i : n - 1 - i;  // counter-clockwise
    int guard = 0;
    // Each pass removes one ring entry or returns, so the loop ends well before the guard does.
    while (ring.size() > 3 && guard < 4 * n * n) {
        ++guard;
        bool clipped = false;
        const int m = static_cast<int>(ring.size());
        for (int k = 0; k < m; ++k) {
            int ia = ring[(k + m - 1) % m], ib = ring[k], ic = ring[(k + 1) % m];
            Vec2 a = poly[ia], b = poly[ib], c = poly[ic];
            float turn = cross(a, b, c);
            if (turn < 0) continue;  // reflex corner
            if (turn == 0) {         // straight: drop the middle point
                // No triangle is emitted, since it would have no area.
                ring.erase(ring.begin() + k);
                clipped = true;
                break;
            }
            bool ear = true;
            for (int q : ring) {
                if (q == ia || q == ib || q == ic) continue;
                if (inTriangle(poly[q], a, b, c)) {
                    ear = false;
                    break;
                }
            }
            if (!ear) continue;
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + k);
            clipped = true;
            break;
        }
        if (!clipped) {
            out.clear();
            return false;
        }
    }
    if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return !out.empty();
}

}  // namespace rc
