#include "platform/physics/joint_groups.h"

#include <algorithm>
#include <numeric>

#include "platform/physics/half_planes.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

namespace {

constexpr float kTolerance = 1e-4f;  // m a shift may miss a surface or a pin by

// The whole pin as half-planes: the shift is `at` along both axes.
void pinAt(std::vector<HalfPlane>& planes, b2Vec2 at) {
    planes.push_back({{1, 0}, at.x});
    planes.push_back({{-1, 0}, -at.x});
    planes.push_back({{0, 1}, at.y});
    planes.push_back({{0, -1}, -at.y});
}

}  // namespace

void shiftJointGroups(const std::vector<PinLink>& links, const std::vector<b2Body*>& bodies,
                      BodyLimits& limits, float slack, float pullTo, std::vector<b2Vec2>& moved) {
    const size_t n = bodies.size();
    std::vector<float> inverseMass(n, 0);
    BodyGroups groups(n);
    // How much of each joint's gap to close: moving body A by it, or B by its opposite, closes it.
    std::vector<b2Vec2> excess(links.size(), b2Vec2_zero);
    bool anyOpen = false;
    for (size_t k = 0; k < links.size(); ++k) {
        const PinLink& l = links[k];
        inverseMass[l.a] = l.ia;
        inverseMass[l.b] = l.ib;
        if (l.ia > 0 && l.ib > 0) groups.join(l.a, l.b);
        b2Vec2 gap = l.anchorB - l.anchorA;
        float length = gap.Length();
        if (!(length > slack) || !std::isfinite(length)) continue;
        excess[k] = ((length - pullTo) / length) * gap;
        anyOpen = true;
    }
    if (!anyOpen) return;
    std::vector<char> open(n, 0);
    for (size_t k = 0; k < links.size(); ++k)
        if (excess[k].x != 0 || excess[k].y != 0)
            open[groups.of(links[k].ia > 0 ? links[k].a : links[k].b)] = 1;

    // The joints between two moving bodies, by body.
    std::vector<size_t> first(n + 1, 0), byBody;
    for (const PinLink& l : links)
        if (l.ia > 0 && l.ib > 0) ++first[l.a + 1], ++first[l.b + 1];
    std::partial_sum(first.begin(), first.end(), first.begin());
    byBody.resize(first[n]);
    std::vector<size_t> fill(first.begin(), first.end() - 1);
    for (size_t k = 0; k < links.size(); ++k)
        if (links[k].ia > 0 && links[k].ib > 0)
            byBody[fill[links[k].a]++] = k, byBody[fill[links[k].b]++] = k;

    std::vector<char> seen(n, 0);
    std::vector<b2Vec2> offset(n, b2Vec2_zero);  // each body's shift less the group's common one
    std::vector<size_t> members;
    std::vector<HalfPlane> planes;
    for (size_t start = 0; start < n; ++start) {
        if (seen[start] || !(inverseMass[start] > 0) || !open[groups.of(start)]) continue;
        // Walk the tree out from one body: each joint met first fixes its far body's offset.
        members.assign(1, start);
        seen[start] = 1;
        for (size_t next = 0; next < members.size(); ++next) {
            size_t u = members[next];
            for (size_t i = first[u]; i < first[u + 1]; ++i) {
                const PinLink& l = links[byBody[i]];
                size_t v = l.a == u ? l.b : l.a;
                if (seen[v]) continue;  // a joint closing a loop
                seen[v] = 1;
                offset[v] = offset[u] + (v == l.b ? -excess[byBody[i]] : excess[byBody[i]]);
                members.push_back(v);
            }
        }
        // The common shift that keeps the centre of mass, then what surfaces, frozen axes and pins to
        // bodies that do not move allow of it.
        b2Vec2 weighted = b2Vec2_zero;
        float mass = 0;
        for (size_t m : members) {
            float bodyMass = 1 / inverseMass[m];
            weighted += bodyMass * offset[m];
            mass += bodyMass;
        }
        b2Vec2 want = -(1 / mass) * weighted;
        std::optional<b2Vec2> common;
        for (bool lookedFurther = false;;) {
            planes.clear();
            for (size_t m : members) {
                BodyLimits::Stops stops = limits.stops(m, bodies[m]);
                for (const BodyLimits::Surface& s : stops.surfaces)
                    planes.push_back({s.normal, -s.room - b2Dot(s.normal, offset[m])});
                // A frozen axis ends where it is held, whatever the step did to it.
                b2Vec2 hold = stops.heldAt - bodies[m]->GetPosition() - offset[m];
                if (stops.frozen & RigidbodyConstraints2D::FreezePositionX) {
                    planes.push_back({{1, 0}, hold.x});
                    planes.push_back({{-1, 0}, -hold.x});
                }
                if (stops.frozen & RigidbodyConstraints2D::FreezePositionY) {
                    planes.push_back({{0, 1}, hold.y});
                    planes.push_back({{0, -1}, -hold.y});
                }
            }
            for (size_t k = 0; k < links.size(); ++k) {
                const PinLink& l = links[k];
                if ((l.ia > 0) == (l.ib > 0)) continue;
                size_t moving = l.ia > 0 ? l.a : l.b;
                if (groups.of(moving) != groups.of(start)) continue;
                pinAt(planes, (moving == l.a ? excess[k] : -excess[k]) - offset[moving]);
            }
            common = nearestInHalfPlanes(want, planes, kTolerance);
            if (!common || lookedFurther) break;
            // Bodies carried past the pieces the broad phase has paired them with: once more, with the
            // pieces around them too.
            for (size_t m : members)
                if ((*common + offset[m]).Length() > b2_aabbExtension)
                    lookedFurther = limits.lookFurther(m, bodies[m]) || lookedFurther;
            if (!lookedFurther) break;
        }
        // Surfaces that meet at a narrow angle put their common corner far off: wedged, not free.
        float farthest = 0;
        for (size_t m : members) farthest = std::max(farthest, (want + offset[m]).Length());
        if (!common || (*common - want).Length() > 2 * farthest + kTolerance) continue;
        for (size_t m : members) moved[m] = *common + offset[m];
    }
}

}  // namespace rc
