#include "fighters/ai_skill.h"

#include <algorithm>

namespace rc::ai_skill {

namespace {
constexpr int kPicksSideFrom = 7;
// Where it aims beyond the trunk while coming round: far enough to pass the opponent's blade, high
// enough to go over its legs.
constexpr float kRoundAhead = 2.5f;
constexpr float kRoundAbove = 1.0f;
constexpr int kSheltersFrom = 3;
// How far behind the opponent a sheltering fighter waits: out of its blade's way, still within reach.
constexpr float kShelterBehind = 1.5f;
constexpr float kSlowestShare = 0.8f;
constexpr int kFullSpeedLevel = 9;
constexpr float kSharePerLevel = 0.05f;
}  // namespace

bool picksSide(int level) { return level >= kPicksSideFrom; }

namespace {
// From the side of `danger`, round the trunk to beyond it; from the far side, `behind` past the trunk.
Vec2 roundFrom(Vec2 trunk, Vec2 danger, Vec2 hand, float behind) {
    float side = danger.x > trunk.x ? 1.0f : -1.0f;  // where the danger lies, seen from the opponent
    bool onItsSide = (hand.x - trunk.x) * side > 0;
    return onItsSide ? trunk + Vec2{-side * kRoundAhead, kRoundAbove} : trunk + Vec2{-side * behind, 0};
}
}  // namespace

Vec2 aimPoint(int level, Vec2 trunk, std::optional<Vec2> hazard, Vec2 hand) {
    if (!picksSide(level) || !hazard) return trunk;
    return roundFrom(trunk, *hazard, hand, 0);
}

bool shelters(int level) { return level >= kSheltersFrom; }

Vec2 shelterPoint(Vec2 trunk, Vec2 sweeper, Vec2 hand) {
    return roundFrom(trunk, sweeper, hand, kShelterBehind);
}

float speedShare(int level) {
    int below = kFullSpeedLevel - std::clamp(level, 1, kFullSpeedLevel);
    return std::max(kSlowestShare, 1 - kSharePerLevel * static_cast<float>(below));
}

}  // namespace rc::ai_skill
