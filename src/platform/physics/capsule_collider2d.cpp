#include "platform/physics/capsule_collider2d.h"

#include "platform/core/value_limits.h"

namespace rc {

namespace {
constexpr float kCore = 0.005f;      // half the width of the core a capsule is grown from
constexpr float kShortest = 0.001f;  // a straight part shorter than this is a disc
}  // namespace

void CapsuleCollider2D::buildShapes(Vec2 scale, ShapeList& out) const {
    Vec2 s{std::fabs(scale.x), std::fabs(scale.y)};
    if (s.x < 1e-6f || s.y < 1e-6f) return;  // flat: nothing to collide with
    bool vertical = direction == CapsuleDirection2D::Vertical;
    // Work in world-sized lengths along the capsule (`along`) and across it, then map back to local.
    float across = (vertical ? size.x * s.x : size.y * s.y) * 0.5f;
    float halfLength = (vertical ? size.y * s.y : size.x * s.x) * 0.5f;
    float radius = std::fabs(across);
    float straight = std::max(0.0f, std::fabs(halfLength) - radius);
    auto local = [&](float a, float c) {  // along, across (world lengths) -> local point
        return vertical ? Vec2{offset.x + c / s.x, offset.y + a / s.y}
                        : Vec2{offset.x + a / s.x, offset.y + c / s.y};
    };
    if (straight <= kShortest) {
        out.circle(offset, std::max(radius, std::fabs(halfLength)));
        return;
    }
    if (radius > 2 * kCore) {  // one shape: a thin core grown to the capsule's radius and length
        float ends = straight + kCore;
        out.polygon({local(-ends, -kCore), local(ends, -kCore), local(ends, kCore), local(-ends, kCore)},
                    radius - kCore);
        return;
    }
    out.circle(local(straight, 0), radius);  // thinner than the core: a box with two discs
    out.circle(local(-straight, 0), radius);
    out.polygon({local(-straight, -radius), local(straight, -radius), local(straight, radius),
                 local(-straight, radius)});
}

std::optional<std::string> CapsuleCollider2D::fieldProblem() const {
    if (auto p = Collider2D::fieldProblem()) return p;
    if (auto p = limits::outside("size", size, limits::kMaxLength)) return p;
    return std::nullopt;
}

}  // namespace rc
