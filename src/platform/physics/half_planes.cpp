#include "platform/physics/half_planes.h"

#include <algorithm>
#include <cmath>

namespace rc {

namespace {

// Of planes facing the same way only the tightest counts: a body lying on the floor brings several
// contacts with one normal.
void keepTightest(std::vector<HalfPlane>& planes) {
    constexpr float kSameWay = 1 - 1e-5f;
    std::vector<HalfPlane> kept;
    for (const HalfPlane& p : planes) {
        auto same = std::find_if(kept.begin(), kept.end(),
                                 [&](const HalfPlane& k) { return b2Dot(k.normal, p.normal) > kSameWay; });
        if (same == kept.end())
            kept.push_back(p);
        else
            same->offset = std::max(same->offset, p.offset);
    }
    planes = std::move(kept);
}

}  // namespace

std::optional<b2Vec2> nearestInHalfPlanes(b2Vec2 want, std::vector<HalfPlane> planes, float tolerance) {
    keepTightest(planes);
    auto inside = [&](b2Vec2 p) {
        return std::all_of(planes.begin(), planes.end(),
                           [&](const HalfPlane& h) { return b2Dot(h.normal, p) >= h.offset - tolerance; });
    };
    if (inside(want)) return want;
    // Otherwise the nearest point lies on an edge of the region or at one of its corners.
    std::optional<b2Vec2> best;
    float bestDistance = INFINITY;
    auto offer = [&](b2Vec2 p) {
        float d = (p - want).LengthSquared();
        if (d < bestDistance && inside(p)) best = p, bestDistance = d;
    };
    for (const HalfPlane& h : planes) offer(want + (h.offset - b2Dot(h.normal, want)) * h.normal);
    for (size_t i = 0; i < planes.size(); ++i)
        for (size_t j = i + 1; j < planes.size(); ++j) {
            const HalfPlane &a = planes[i], &b = planes[j];
            float det = b2Cross(a.normal, b.normal);
            if (std::fabs(det) < 1e-6f) continue;  // parallel: no corner
            offer({(a.offset * b.normal.y - b.offset * a.normal.y) / det,
                   (a.normal.x * b.offset - b.normal.x * a.offset) / det});
        }
    return best;
}

}  // namespace rc
