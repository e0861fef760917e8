#include "fighters/ChaseSteering.h"

#include <algorithm>
#include <cmath>

namespace rc {

namespace {
// Margin by level: none at level 1, a first step at 2, then from 3 up wide enough to stand back from a
// pinned opponent's wall spikes or gorge edge, and wider with every level.
constexpr float kHazardMargin[10] = {0, 0, 0.6f, 3.0f, 3.3f, 3.6f, 4.2f, 4.8f, 5.4f, 6.0f};
// Outweighs the chase near a hazard: touching one ends the round.
constexpr float kHazardPush = 4;
// How much the height above a hazard below counts against the sideways gap.
constexpr float kDropCounts = 0.45f;
// How far from a hazard a part inside it counts: touching it.
constexpr float kInside = 1e-3f;
// Over a drop this near its edge, the way out is over the edge.
constexpr float kOutOverTheEdge = 2.5f;
// A round that drags on makes the computer bolder: after kBoldAfter seconds its margins shrink over
// kBoldOver seconds, down to kBoldest of their size, so two careful fighters still settle the round.
// At its boldest it no longer dodges the sweepers: two fighters that both leap over every one of them
// would fight on for ever.
constexpr float kBoldAfter = 30;
constexpr float kBoldOver = 90;
constexpr float kBoldest = 0.5f;
// Two fighters still at it after kLastStandAfter seconds are mostly held apart by the same wall spikes or
// gorge edge, each kept off by its boldest margin: the rest of the caution goes over kLastStandOver
// seconds, down to kLastStand of the margins, so they close in and settle it.
constexpr float kLastStandAfter = 120;
constexpr float kLastStandOver = 30;
constexpr float kLastStand = 0.1f;
constexpr int kTimedStrikesFrom = 7;
// A strike from further away mostly misses, and a missed dash carries the striker across the arena.
constexpr float kStrikeReach = 4.5f;
constexpr int kLooksBeforeStrikingFrom = 4;
// How far a dash carries the steered hand, and how near its line may pass a hazard: the rest of the
// body trails a little off the line, and it sags, so a line over a pit falls into it, but not into a
// hazard under the floor, which holds the body up.
constexpr float kDashTravel = 12;
constexpr float kDashClearance = 1.5f;
constexpr float kDashSag = 7;
// From this level an opponent close ahead on the line is known to take the blow first and go into
// whatever lies beyond it: the line counts up to the opponent.
constexpr int kTrustsTheBlowFrom = 8;
}  // namespace

ChaseSteering::ChaseSteering(int level, float roundSeconds) {
    level = std::clamp(level, 1, 9);
    caution_ = std::clamp(1 - (roundSeconds - kBoldAfter) / kBoldOver, kBoldest, 1.0f);
    hazardMargin_ = kHazardMargin[level] * caution_;
    heedsSweepers_ = caution_ > kBoldest;
    float lastStand = std::clamp((roundSeconds - kLastStandAfter) / kLastStandOver, 0.0f, 1.0f);
    hazardMargin_ *= 1 - lastStand * (1 - kLastStand / kBoldest);
    if (level >= kTimedStrikesFrom) strikeReach_ = kStrikeReach;
    looksBeforeStriking_ = level >= kLooksBeforeStrikingFrom;
    trustsTheBlow_ = level >= kTrustsTheBlowFrom;
}

Vec2 ChaseSteering::nearestPoint(const Bounds2D& box, Vec2 p) {
    if (box.contains(p)) return box.center();
    return {std::clamp(p.x, box.min.x, box.max.x), std::clamp(p.y, box.min.y, box.max.y)};
}

Vec2 ChaseSteering::clearance(Vec2 part, const Bounds2D& hazard) {
    if (hazard.contains(part)) {
        // Already in it (a track a train is coming down): out by the nearest side, at no distance.
        float out[4] = {part.x - hazard.min.x, hazard.max.x - part.x, part.y - hazard.min.y,
                        hazard.max.y - part.y};
        const Vec2 way[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        return way[std::min_element(out, out + 4) - out] * kInside;
    }
    Vec2 away = part - nearestPoint(hazard, part);
    if (away.y <= 0) return away;
    away.y *= kDropCounts;
    float gap = away.length();
    if (part.x < hazard.min.x) return {-gap, 0};
    if (part.x > hazard.max.x) return {gap, 0};
    // Right over it: near an edge, out by that side, keeping the height; further in (a sea of spikes
    // under the whole floor) only up.
    float toLeft = part.x - hazard.min.x, toRight = hazard.max.x - part.x;
    if (std::min(toLeft, toRight) > kOutOverTheEdge) return {0, gap};
    return Vec2{toLeft < toRight ? -1.0f : 1.0f, 1}.normalized() * gap;
}

bool ChaseSteering::nearestHazard(const std::vector<Bounds2D>& hazards, const std::vector<Vec2>& parts,
                                  Vec2& part, Bounds2D& hazard) {
    float best = INFINITY;
    for (const Bounds2D& box : hazards)
        for (Vec2 p : parts) {
            float d = clearance(p, box).sqrLength();
            if (d < best) {
                best = d;
                part = p;
                hazard = box;
            }
        }
    return best < INFINITY;
}

bool ChaseSteering::segmentNear(Vec2 a, Vec2 b, const Bounds2D& box, float clearance) {
    // Slab test of the segment against the box grown by the clearance.
    Vec2 lo = box.min - Vec2{clearance, clearance}, hi = box.max + Vec2{clearance, clearance};
    float t0 = 0, t1 = 1;
    const float from[2] = {a.x, a.y}, delta[2] = {b.x - a.x, b.y - a.y};
    const float mins[2] = {lo.x, lo.y}, maxs[2] = {hi.x, hi.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (std::fabs(delta[axis]) < 1e-6f) {
            if (from[axis] < mins[axis] || from[axis] > maxs[axis]) return false;
            continue;
        }
        float ta = (mins[axis] - from[axis]) / delta[axis], tb = (maxs[axis] - from[axis]) / delta[axis];
        t0 = std::max(t0, std::min(ta, tb));
        t1 = std::min(t1, std::max(ta, tb));
        if (t0 > t1) return false;
    }
    return true;
}

Vec2 ChaseSteering::keepClear(Vec2 part, const Bounds2D& from) const {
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

Vec2 ChaseSteering::withoutStepTowards(Vec2 d, Vec2 part, const Bounds2D& hazard) const {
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

bool ChaseSteering::strikeLineClear(const Scene& s, Vec2 aim) const {
    if (!looksBeforeStriking_) return true;
    Vec2 dir = aim.normalized(), toTarget = s.target - s.hand;
    float travel = kDashTravel;
    if (trustsTheBlow_) {
        float along = toTarget.x * dir.x + toTarget.y * dir.y;
        float aside = std::fabs(toTarget.x * dir.y - toTarget.y * dir.x);
        if (along > 0 && along <= kStrikeReach && aside <= kDashClearance) travel = along;
    }
    Vec2 end = s.hand + dir * travel;
    for (Bounds2D box : s.hazards) {
        if (box.size().x <= kWidestPit) box.max.y += kDashSag;
        if (segmentNear(s.hand, end, box, kDashClearance)) return false;
    }
    return true;
}

bool ChaseSteering::strikeNow(const Scene& s, Vec2 aim) const {
    bool inReach = !timesStrikes() || (s.target - s.hand).length() <= strikeReach_;
    return inReach && strikeLineClear(s, aim);
}

}  // namespace rc
