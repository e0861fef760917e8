#pragma once
// How a computer fighter closes in on its opponent. Level 1 runs at the trunk in a straight line; the
// higher the level, the wider it keeps every part of its body from the arena's deadly pieces, so it
// stops following its opponent into a spiked gorge or onto wall spikes; a round that drags on makes it
// bolder. From level 7 up it also times its strikes: a let-go of the stick waits until the opponent is
// within reach.
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collision2d.h"

namespace rc {

class ChaseSteering {
  public:
    struct Scene {
        Vec2 hand;        // our steered hand
        Vec2 body;        // the part of our body nearest a deadly arena piece
        Vec2 target;      // the opponent's trunk
        Vec2 hazard;      // the point of the deadly arena piece nearest `body`
        Vec2 handHazard;  // ... and nearest our hand
        bool hasHazard = false;
    };

    // `roundSeconds`: game time since the round began.
    explicit ChaseSteering(int level, float roundSeconds = 0);

    // Unit steering direction (or zero when already on the target).
    Vec2 direction(const Scene& s) const;

    // `d` without its part that would take the body or the hand further into a hazard's margin, so
    // that no decision (wandering, holding the stick up or down) walks the fighter onto one.
    Vec2 guard(Vec2 d, const Scene& s) const;

    // Whether a let-go of the stick now would strike: always for the levels that do not time their
    // strikes, otherwise only with the opponent within reach.
    bool strikeNow(const Scene& s) const;

    float hazardMargin() const { return hazardMargin_; }
    bool timesStrikes() const { return strikeReach_ > 0; }

    // The point of a box nearest `p` (its centre when `p` is inside, so there is a way out).
    static Vec2 nearestPoint(const Bounds2D& box, Vec2 p);
    // How far `part` is from the hazard point `at`, as a vector pointing away from it. The height above
    // a hazard below counts only in part: what lies under a fighter is where it falls.
    static Vec2 clearance(Vec2 part, Vec2 at);
    // Of `parts`, the one nearest one of `hazards` by clearance, and that hazard's point nearest it;
    // false when there is no hazard.
    static bool nearestHazard(const std::vector<Bounds2D>& hazards, const std::vector<Vec2>& parts,
                              Vec2& part, Vec2& at);

  private:
    // Steering away from `from` once `part` is closer than the margin, harder the closer it is.
    Vec2 keepClear(Vec2 part, Vec2 from) const;
    Vec2 withoutStepTowards(Vec2 d, Vec2 part, Vec2 hazard) const;

    float hazardMargin_ = 0;
    float strikeReach_ = 0;
};

}  // namespace rc
