#include "fighters/ChaseSteering.h"

#include <algorithm>
#include <cmath>

namespace rc {

namespace {
// Margin by level: none at level 1, a first step at 2, then from 3 up wide enough to stand back from a
// pinned opponent's wall spikes or gorge edge, and wider with every level.
constexpr float kHazardMargin[10] = {0, 0, 0.6f, 2.4f, 3.0f, 3.6f, 4.2f, 4.8f, 5.4f, 6.0f};
// Outweighs the chase near a hazard: touching one ends the round.
constexpr float kHazardPush = 4;
// How much the height above a hazard below counts against the sideways gap.
constexpr float kDropCounts = 0.6f;
// A round that drags on makes the computer bolder: after kBoldAfter seconds its margins shrink over
// kBoldOver seconds, down to kBoldest of their size, so two careful fighters still settle the round.
constexpr float kBoldAfter = 30;
constexpr float kBoldOver = 90;
constexpr float kBoldest = 0.5f;
constexpr int kTimedStrikesFrom = 7;
// A strike from further away mostly misses, and a missed dash carries the striker across the arena.
constexpr float kStrikeReach = 4.5f;
}  // namespace

ChaseSteering::ChaseSteering(int level, float roundSeconds) {
    level = std::clamp(level, 1, 9);
    float caution = std::clamp(1 - (roundSeconds - kBoldAfter) / kBoldOver, kBoldest, 1.0f);
    hazardMargin_ = kHazardMargin[level] * caution;
    if (level >= kTimedStrikesFrom) strikeReach_ = kStrikeReach;
}

Vec2 ChaseSteering::nearestPoint(const Bounds2D& box, Vec2 p) {
    if (box.contains(p)) return box.center();
    return {std::clamp(p.x, box.min.x, box.max.x), std::clamp(p.y, box.min.y, box.max.y)};
}

Vec2 ChaseSteering::clearance(Vec2 part, Vec2 at) {
    Vec2 away = part - at;
    if (away.y > 0) away.y *= kDropCounts;
    return away;
}

bool ChaseSteering::nearestHazard(const std::vector<Bounds2D>& hazards, const std::vector<Vec2>& parts,
                                  Vec2& part, Vec2& at) {
    float best = INFINITY;
    for (const Bounds2D& box : hazards)
        for (Vec2 p : parts) {
            Vec2 q = nearestPoint(box, p);
            float d = clearance(p, q).sqrLength();
            if (d < best) {
                best = d;
                part = p;
                at = q;
            }
        }
    return best < INFINITY;
}

Vec2 ChaseSteering::keepClear(Vec2 part, Vec2 from) const {
    Vec2 away = clearance(part, from);
    float dist = away.length();
    if (dist >= hazardMargin_) return {};
    return away.normalized() * (kHazardPush * (1 - dist / hazardMargin_));
}

Vec2 ChaseSteering::direction(const Scene& s) const {
    Vec2 seek = (s.target - s.hand).normalized();
    if (!s.hasHazard || hazardMargin_ <= 0) return seek;
    return (seek + keepClear(s.body, s.hazard) + keepClear(s.hand, s.handHazard)).normalized();
}

Vec2 ChaseSteering::withoutStepTowards(Vec2 d, Vec2 part, Vec2 hazard) const {
    Vec2 away = clearance(part, hazard);
    if (away.length() >= hazardMargin_) return d;
    Vec2 n = away.normalized();
    float into = -(d.x * n.x + d.y * n.y);
    return into > 0 ? d + n * into : d;
}

Vec2 ChaseSteering::guard(Vec2 d, const Scene& s) const {
    if (!s.hasHazard || hazardMargin_ <= 0) return d;
    return withoutStepTowards(withoutStepTowards(d, s.body, s.hazard), s.hand, s.handHazard);
}

bool ChaseSteering::strikeNow(const Scene& s) const {
    return !timesStrikes() || (s.target - s.hand).length() <= strikeReach_;
}

}  // namespace rc
