#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cmath>

namespace rc {

namespace {

Color transparent(Color c) { return {c.r, c.g, c.b, 0}; }

void quad(Mesh& m, int a, int b, int c, int d) { m.indices.insert(m.indices.end(), {a, b, c, a, c, d}); }

int push(Mesh& m, Vec2 p, Color c) {
    m.vertices.push_back({p.x, p.y, c});
    return static_cast<int>(m.vertices.size()) - 1;
}

// Mitre of two unit normals, scaled so that each edge moves by one unit; sharp corners are capped.
Vec2 mitre(Vec2 n0, Vec2 n1, float limit) {
    Vec2 dm = (n0 + n1) * 0.5f;
    float d2 = dm.sqrLength();
    if (d2 > 1e-6f) {
        float inv = std::min(1.0f / d2, limit);
        dm *= inv;
    } else {
        dm = n1;
    }
    return dm;
}

Vec2 unitNormal(Vec2 a, Vec2 b) {
    Vec2 e = b - a;
    float l = e.length();
    if (l < 1e-12f) return {};
    return {e.y / l, -e.x / l};
}

}  // namespace

void fillPath(Mesh& mesh, const std::vector<Vec2>& pts, const std::vector<Color>& colors,
              const std::vector<int>& triangles) {
    const int n = static_cast<int>(pts.size());
    if (n < 3 || colors.size() != pts.size()) return;
    float area = 0;
    for (int i = 0; i < n; ++i) {
        const Vec2& p = pts[i];
        const Vec2& q = pts[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    if (!(std::fabs(area) > 1e-9f)) return;
    const float outward = area > 0 ? 1.0f : -1.0f;

    static thread_local std::vector<Vec2> normals;
    normals.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) normals[i] = unitNormal(pts[i], pts[(i + 1) % n]) * outward;

    const int base = static_cast<int>(mesh.vertices.size());
    // Inner ring at base + 2i, outer (transparent) ring at base + 2i + 1.
    for (int i = 0; i < n; ++i) {
        Vec2 dm = mitre(normals[(i + n - 1) % n], normals[i], 100.0f) * 0.5f;
        push(mesh, pts[i] - dm, colors[i]);
        push(mesh, pts[i] + dm, transparent(colors[i]));
    }
    bool useTriangles =
        !triangles.empty() && triangles.size() % 3 == 0 &&
        std::all_of(triangles.begin(), triangles.end(), [n](int t) { return t >= 0 && t < n; });
    if (useTriangles) {
        for (int t : triangles) mesh.indices.push_back(base + 2 * t);
    } else {
        // Convex: zig-zag down both sides from the top point, so each pixel row crosses one or two
        // triangles. A fan from one point would cross the same rows again and again.
        int top = 0, bottom = 0;
        for (int i = 1; i < n; ++i) {
            if (pts[i].y < pts[top].y) top = i;
            if (pts[i].y > pts[bottom].y) bottom = i;
        }
        auto v = [&](int i) { return base + 2 * i; };
        int a = (top + 1) % n, b = (top + n - 1) % n;
        mesh.indices.insert(mesh.indices.end(), {v(top), v(a), v(b)});
        for (int emitted = 1; emitted < n - 2; ++emitted) {
            int na = (a + 1) % n, nb = (b + n - 1) % n;
            bool advanceA = b == bottom || (a != bottom && pts[na].y <= pts[nb].y);
            if (advanceA) {
                mesh.indices.insert(mesh.indices.end(), {v(a), v(na), v(b)});
                a = na;
            } else {
                mesh.indices.insert(mesh.indices.end(), {v(b), v(nb), v(a)});
                b = nb;
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        int j = (i + 1) % n;
        quad(mesh, base + 2 * i, base + 2 * j, base + 2 * j + 1, base + 2 * i + 1);
    }
}

void fillBand(Mesh& mesh, const std::vector<Vec2>& left, const std::vector<Vec2>& right,
              const std::vector<Color>& colors, bool closed, bool fadeEnds) {
    const int n = static_cast<int>(left.size());
    if (n < 2 || right.size() != left.size() || colors.size() != left.size()) return;
    const int base = static_cast<int>(mesh.vertices.size());
    Vec2 lastDir{1, 0};
    // Four vertices per pair: outer left, core left, core right, outer right.
    for (int i = 0; i < n; ++i) {
        Vec2 across = right[i] - left[i];
        float w = across.length();
        Vec2 dir = w > 1e-6f ? across / w : lastDir;
        lastDir = dir;
        Color c = colors[i];
        if (w >= 1.0f) {
            push(mesh, left[i] - dir * 0.5f, transparent(c));
            push(mesh, left[i] + dir * 0.5f, c);
            push(mesh, right[i] - dir * 0.5f, c);
            push(mesh, right[i] + dir * 0.5f, transparent(c));
        } else {
            // Thinner than a pixel: a faint two-pixel ramp carrying the same amount of ink, instead of
            // a line that breaks up.
            Vec2 mid = (left[i] + right[i]) * 0.5f;
            Color faint{c.r, c.g, c.b, c.a * std::max(w, 0.0f)};
            push(mesh, mid - dir, transparent(c));
            push(mesh, mid, faint);
            push(mesh, mid, faint);
            push(mesh, mid + dir, transparent(c));
        }
    }
    auto ring = [&](int i) { return base + 4 * i; };
    int segments = closed ? n : n - 1;
    for (int s = 0; s < segments; ++s) {
        int a = ring(s), b = ring((s + 1) % n);
        quad(mesh, a, b, b + 1, a + 1);
        quad(mesh, a + 1, b + 1, b + 2, a + 2);
        quad(mesh, a + 2, b + 2, b + 3, a + 3);
    }
    if (closed || !fadeEnds) return;
    // Ends: one more pixel along the band, fading out.
    auto cap = [&](int i, int inner) {
        Vec2 midI = (left[i] + right[i]) * 0.5f, midN = (left[inner] + right[inner]) * 0.5f;
        Vec2 t = (midI - midN).normalized();
        int r = ring(i);
        int e = static_cast<int>(mesh.vertices.size());
        for (int k = 0; k < 4; ++k) {
            Vertex v = mesh.vertices[static_cast<size_t>(r + k)];
            v.x += t.x;
            v.y += t.y;
            v.color.a = 0;
            mesh.vertices.push_back(v);
        }
        for (int k = 0; k < 3; ++k) quad(mesh, r + k, r + k + 1, e + k + 1, e + k);
    };
    cap(0, 1);
    cap(n - 1, n - 2);
}

void bandEdges(const std::vector<Vec2>& points, const std::vector<float>& halfWidths, bool closed,
               std::vector<Vec2>& left, std::vector<Vec2>& right, std::vector<int>& kept) {
    left.clear();
    right.clear();
    kept.clear();
    for (int i = 0; i < static_cast<int>(points.size()); ++i)
        if (kept.empty() || (points[i] - points[kept.back()]).sqrLength() > 1e-12f) kept.push_back(i);
    if (closed && kept.size() > 2 && (points[kept.back()] - points[kept.front()]).sqrLength() <= 1e-12f)
        kept.pop_back();
    const int n = static_cast<int>(kept.size());
    if (n < 2) {
        kept.clear();
        return;
    }
    static thread_local std::vector<Vec2> normals;
    normals.resize(static_cast<size_t>(n));
    int edges = closed ? n : n - 1;
    for (int i = 0; i < edges; ++i) normals[i] = unitNormal(points[kept[i]], points[kept[(i + 1) % n]]);
    if (!closed) normals[n - 1] = normals[n - 2];
    for (int i = 0; i < n; ++i) {
        Vec2 prev = (i > 0 || closed) ? normals[(i + n - 1) % n] : normals[0];
        Vec2 dm = mitre(prev, normals[i], 2.5f);
        float hw = i < static_cast<int>(halfWidths.size()) ? halfWidths[kept[i]] : 0.0f;
        Vec2 p = points[kept[i]];
        // The normal points right of the direction of travel (y up: clockwise).
        left.push_back(p - dm * hw);
        right.push_back(p + dm * hw);
    }
}

int circleSegments(float pixelRadius) {
    if (!(pixelRadius > 0.5f)) return 8;
    // Chords within a third of a pixel of the arc; with the area-keeping radius below the outline
    // strays by less than a fifth either way.
    float step = 2.0f * std::acos(std::max(0.0f, 1.0f - 0.33f / pixelRadius));
    int n = static_cast<int>(std::ceil(2.0f * kPi / std::max(step, 1e-3f)));
    return std::clamp(n, 8, 160);
}

namespace {
// A polygon through points on the circle is smaller than the circle; pushing its points out this much
// gives it the circle's area, so shapes keep their size at every segment count.
float areaRadius(float r, int segments) {
    float t = 2.0f * kPi / static_cast<float>(segments);
    return r * std::sqrt(t / std::sin(t));
}
}  // namespace

void circlePath(std::vector<Vec2>& out, Vec2 c, float radius, int segments) {
    out.clear();
    float r = areaRadius(radius, segments);
    for (int i = 0; i < segments; ++i) {
        float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
}

void capsulePath(std::vector<Vec2>& out, Vec2 a, Vec2 b, float r, int segments) {
    out.clear();
    Vec2 axis = b - a;
    if (axis.sqrLength() < 1e-12f) {
        circlePath(out, a, r, segments);
        return;
    }
    float base = std::atan2(axis.y, axis.x);
    int half = std::max(4, segments / 2);
    r = areaRadius(r, 2 * half);
    // Around b from its right side to its left side, then around a back again.
    for (int i = 0; i <= half; ++i) {
        float t = base - kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(half);
        out.push_back({b.x + r * std::cos(t), b.y + r * std::sin(t)});
    }
    for (int i = 0; i <= half; ++i) {
        float t = base + kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(half);
        out.push_back({a.x + r * std::cos(t), a.y + r * std::sin(t)});
    }
}

void transformPoints(std::vector<Vec2>& pts, const Affine& m) {
    for (auto& p : pts) p = m.apply(p);
}

}  // namespace rc
