#include "platform/physics/polygon_geometry.h"

#include <algorithm>
#include <optional>

namespace rc::geom {

namespace {

float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Drops corners that weld onto the previous one, and a closing corner equal to the first.
std::vector<Vec2> welded(const std::vector<Vec2>& in) {
    std::vector<Vec2> out;
    for (Vec2 p : in)
        if (out.empty() || Vec2::distance(out.back(), p) >= kWeldDistance) out.push_back(p);
    while (out.size() > 1 && Vec2::distance(out.front(), out.back()) < kWeldDistance) out.pop_back();
    return out;
}

bool pointInTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon; empty when no ear can be found (self-crossing).
std::vector<std::vector<Vec2>> triangulate(std::vector<Vec2> poly) {
    std::vector<std::vector<Vec2>> tris;
    while (poly.size() > 3) {
        size_t n = poly.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            Vec2 a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
            float turn = cross(a, b, c);
            if (turn < 0) continue;  // reflex corner
            if (turn == 0) {         // collinear: the corner adds nothing
                poly.erase(poly.begin() + static_cast<long>(i));
                clipped = true;
                break;
            }
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                if (pointInTriangle(poly[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            tris.push_back({a, b, c});
            poly.erase(poly.begin() + static_cast<long>(i));
            clipped = true;
        }
        if (!clipped) return {};
    }
    if (poly.size() == 3) tris.push_back(poly);
    return tris;
}

// The union of two counter-clockwise pieces that share an edge (one runs a→b, the other b→a), when it
// is convex and small enough for Box2D.
std::optional<std::vector<Vec2>> joinedAcrossEdge(const std::vector<Vec2>& p, const std::vector<Vec2>& q) {
    const size_t n = p.size(), m = q.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = p[i], b = p[(i + 1) % n];
        for (size_t j = 0; j < m; ++j) {
            if (q[j] != b || q[(j + 1) % m] != a) continue;
            std::vector<Vec2> u;
            for (size_t k = 1; k <= n; ++k) u.push_back(p[(i + k) % n]);  // b round to a
            for (size_t k = 2; k < m; ++k) u.push_back(q[(j + k) % m]);   // on past a, back to b
            if (u.size() > static_cast<size_t>(kMaxCorners) + 2) return std::nullopt;
            std::vector<Vec2> hull = convexHull(u);
            // Convex exactly when its hull covers no more than the two pieces do.
            if (hull.empty() || hull.size() > static_cast<size_t>(kMaxCorners) ||
                std::fabs(signedArea(hull) - signedArea(p) - signedArea(q)) > 1e-4f * signedArea(hull))
                return std::nullopt;
            return hull;
        }
    }
    return std::nullopt;
}

// Joins neighbouring triangles while the union stays convex, so an outline becomes a few pieces and
// not a fan of slivers: every sliver reaching across the shape is another box each limb near it
// overlaps, and another contact for the solver to weigh every step.
std::vector<std::vector<Vec2>> joined(std::vector<std::vector<Vec2>> pieces) {
    for (bool again = true; again;) {
        again = false;
        for (size_t a = 0; a < pieces.size() && !again; ++a)
            for (size_t b = a + 1; b < pieces.size() && !again; ++b)
                if (auto u = joinedAcrossEdge(pieces[a], pieces[b])) {
                    pieces[a] = std::move(*u);
                    pieces.erase(pieces.begin() + static_cast<long>(b));
                    again = true;
                }
    }
    return pieces;
}

bool usable(const std::vector<Vec2>& hull) { return hull.size() >= 3 && signedArea(hull) >= kMinArea; }

// A fan from the first corner splits a convex polygon into pieces Box2D takes, each convex.
std::vector<std::vector<Vec2>> fan(const std::vector<Vec2>& poly) {
    std::vector<std::vector<Vec2>> pieces;
    for (size_t start = 1; start + 1 < poly.size(); start += kMaxCorners - 2) {
        std::vector<Vec2> piece{poly[0]};
        for (size_t i = start; i < poly.size() && piece.size() < kMaxCorners; ++i) piece.push_back(poly[i]);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace

float signedArea(const std::vector<Vec2>& poly) {
    float a = 0;
    for (size_t i = 0, n = poly.size(); i < n; ++i) {
        Vec2 p = poly[i], q = poly[(i + 1) % n];
        a += p.x * q.y - q.x * p.y;
    }
    return a * 0.5f;
}

std::vector<Vec2> convexHull(std::vector<Vec2> points) {
    // Weld against every corner kept so far, as Box2D does.
    std::vector<Vec2> unique;
    for (Vec2 p : points) {
        if (!mathf::isFinite(p)) return {};
        bool fresh = std::none_of(unique.begin(), unique.end(),
                                  [&](Vec2 q) { return Vec2::distance(p, q) < kWeldDistance; });
        if (fresh) unique.push_back(p);
    }
    if (unique.size() < 3) return {};
    std::sort(unique.begin(), unique.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Vec2> hull(2 * unique.size());
    size_t k = 0;
    for (size_t i = 0; i < unique.size(); ++i) {  // lower chain
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], unique[i]) <= 0) --k;
        hull[k++] = unique[i];
    }
    for (size_t i = unique.size() - 1, t = k + 1; i-- > 0;) {  // upper chain
        while (k >= t && cross(hull[k - 2], hull[k - 1], unique[i]) <= 0) --k;
        hull[k++] = unique[i];
    }
    hull.resize(k - 1);
    if (hull.size() < 3 || signedArea(hull) <= 0) return {};
    return hull;
}

bool isConvex(const std::vector<Vec2>& poly) {
    size_t n = poly.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i)
        if (cross(poly[i], poly[(i + 1) % n], poly[(i + 2) % n]) < 0) return false;
    return true;
}

std::vector<std::vector<Vec2>> convexPieces(std::vector<Vec2> outline, bool* usedHull) {
    if (usedHull) *usedHull = false;
    for (Vec2 p : outline)
        if (!mathf::isFinite(p)) return {};
    std::vector<Vec2> poly = welded(outline);
    if (poly.size() < 3) return {};
    if (signedArea(poly) < 0) std::reverse(poly.begin(), poly.end());

    std::vector<std::vector<Vec2>> candidates;
    if (isConvex(poly)) {
        candidates = fan(poly);
    } else {
        candidates = joined(triangulate(poly));
        if (candidates.empty()) {
            if (usedHull) *usedHull = true;
            candidates = fan(convexHull(poly));
        }
    }
    std::vector<std::vector<Vec2>> pieces;
    for (auto& c : candidates) {
        std::vector<Vec2> hull = convexHull(c);
        if (usable(hull) && hull.size() <= static_cast<size_t>(kMaxCorners))
            pieces.push_back(std::move(hull));
    }
    return pieces;
}

}  // namespace rc::geom
