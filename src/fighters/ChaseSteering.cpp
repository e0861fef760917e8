#include "fighters/ChaseSteering.h"

#include <algorithm>

namespace rc {

namespace {
// Level 1 chases as before; from there each level keeps a little wider.
constexpr float kHazardMarginPerLevel = 0.35f;
// Outweighs the chase near a hazard: touching one ends the round.
constexpr float kHazardPush = 4;
}  // namespace

ChaseSteering::ChaseSteering(int level) {
    hazardMargin_ = static_cast<float>(std::clamp(level, 1, 9) - 1) * kHazardMarginPerLevel;
}

Vec2 ChaseSteering::nearestPoint(const Bounds2D& box, Vec2 p) {
    if (box.contains(p)) return box.center();
    return {std::clamp(p.x, box.min.x, box.max.x), std::clamp(p.y, box.min.y, box.max.y)};
}

Vec2 ChaseSteering::keepClear(Vec2 part, Vec2 from) const {
    Vec2 away = part - from;
    float dist = away.length();
    if (dist >= hazardMargin_) return {};
    return away.normalized() * (kHazardPush * (1 - dist / hazardMargin_));
}

Vec2 ChaseSteering::direction(const Scene& s) const {
    Vec2 seek = (s.target - s.hand).normalized();
    if (!s.hasHazard || hazardMargin_ <= 0) return seek;
    return (seek + keepClear(s.trunk, s.hazard) + keepClear(s.hand, s.handHazard)).normalized();
}

}  // namespace rc
