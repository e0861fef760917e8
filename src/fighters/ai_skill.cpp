#include "fighters/ai_skill.h"

#include <algorithm>

namespace rc::ai_skill {

namespace {
constexpr int kPicksSideFrom = 7;
// Where it aims beyond the trunk while coming round: far enough to pass the opponent's blade, high
// enough to go over its legs.
constexpr float kRoundAhead = 2.5f;
constexpr float kRoundAbove = 1.0f;
constexpr float kSlowestShare = 0.8f;
constexpr int kFullSpeedLevel = 9;
constexpr float kSharePerLevel = 0.05f;
}  // namespace

bool picksSide(int level) { return level >= kPicksSideFrom; }

Vec2 aimPoint(int level, Vec2 trunk, std::optional<Vec2> hazard, Vec2 hand) {
    if (!picksSide(level) || !hazard) return trunk;
    float side = hazard->x > trunk.x ? 1.0f : -1.0f;  // where the hazard lies, seen from the opponent
    bool onHazardSide = (hand.x - trunk.x) * side > 0;
    return onHazardSide ? trunk + Vec2{-side * kRoundAhead, kRoundAbove} : trunk;
}

float speedShare(int level) {
    int below = kFullSpeedLevel - std::clamp(level, 1, kFullSpeedLevel);
    return std::max(kSlowestShare, 1 - kSharePerLevel * static_cast<float>(below));
}

}  // namespace rc::ai_skill
