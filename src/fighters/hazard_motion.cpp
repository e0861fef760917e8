#include "fighters/hazard_motion.h"

#include <algorithm>
#include <cmath>

namespace rc {

namespace {
// Below this a box's change is the wobble of a settling piece, not a journey.
constexpr float kStill = 0.01f;
}  // namespace

Bounds2D HazardMotion::stretched(const Bounds2D& box, Vec2 step, float steps) {
    Vec2 shift = step * steps;
    return {{std::min(box.min.x, box.min.x + shift.x), std::min(box.min.y, box.min.y + shift.y)},
            {std::max(box.max.x, box.max.x + shift.x), std::max(box.max.y, box.max.y + shift.y)}};
}

std::vector<Bounds2D> HazardMotion::update(const std::vector<Piece>& pieces, float aheadSteps) {
    std::vector<Bounds2D> out;
    out.reserve(pieces.size());
    movers_.clear();
    std::vector<Piece> now = pieces;
    for (Piece& p : now) {
        auto was = std::find_if(last_.begin(), last_.end(), [&](const Piece& q) { return q.id == p.id; });
        if (was != last_.end()) p.reach = was->reach;  // where it was first seen
        Vec2 step = was == last_.end() ? Vec2{} : p.box.center() - was->box.center();
        if (p.reach && step.y <= kStill) {
            out.push_back(*p.reach);
            continue;
        }
        // A box that changes its size turns (a blade on a wheel) rather than travels.
        Vec2 grew = was == last_.end() ? Vec2{} : p.box.size() - was->box.size();
        if (step.length() < kStill || std::fabs(grew.x) + std::fabs(grew.y) >= kStill) {
            out.push_back(p.box);
            continue;
        }
        movers_.push_back({p.box, step});
        out.push_back(stretched(p.box, step, aheadSteps));
    }
    last_ = std::move(now);
    return out;
}

}  // namespace rc
