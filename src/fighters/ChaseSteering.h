#pragma once
// How a computer fighter closes in on its opponent. Level 1 runs at the trunk in a straight line; the
// higher the level, the wider it keeps every part of its body from the arena's deadly pieces, so it
// stops following its opponent into a spiked gorge or onto wall spikes; a round that drags on makes it
// bolder. From level 4 up it lets go of the stick (which fires a power, the sword's dash among them)
// only when the line of the strike keeps clear of the deadly pieces, and from level 7 up it also times
// its strikes: a let-go waits until the opponent is within reach.
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collision2d.h"

namespace rc {

class ChaseSteering {
  public:
    struct Scene {
        Vec2 hand;            // our steered hand
        Vec2 body;            // the part of our body nearest a deadly arena piece
        Vec2 target;          // the opponent's trunk
        Bounds2D hazard;      // the deadly arena piece nearest `body`
        Bounds2D handHazard;  // ... and nearest our hand
        bool hasHazard = false;
        std::vector<Bounds2D> hazards;  // all of them, for the line of a strike
    };

    // A deadly piece wider than any pit lies under the floor.
    static constexpr float kWidestPit = 12;

    // `roundSeconds`: game time since the round began.
    explicit ChaseSteering(int level, float roundSeconds = 0);

    // Unit steering direction (or zero when already on the target).
    Vec2 direction(const Scene& s) const;

    // `d` without its part that would take the body or the hand further into a hazard's margin, so
    // that no decision (wandering, holding the stick up or down) walks the fighter onto one.
    Vec2 guard(Vec2 d, const Scene& s) const;

    // Whether a let-go of the stick now, with the stick last held along `aim`, would strike: the
    // levels that time their strikes wait for the opponent within reach, and no level that looks
    // before it strikes dashes along a line that runs into a hazard.
    bool strikeNow(const Scene& s, Vec2 aim) const;
    // Whether a dash along `aim` keeps clear of every hazard (always, for the levels that do not look).
    bool strikeLineClear(const Scene& s, Vec2 aim) const;

    float hazardMargin() const { return hazardMargin_; }
    // Whether it reads the pieces sweeping the arena ahead of their motion (all but the boldest).
    bool heedsSweepers() const { return heedsSweepers_; }
    // How much of its caution the computer keeps this far into the round (1 down to a half).
    float caution() const { return caution_; }
    bool timesStrikes() const { return strikeReach_ > 0; }
    bool looksBeforeStriking() const { return looksBeforeStriking_; }

    // The point of a box nearest `p` (its centre when `p` is inside, so there is a way out).
    static Vec2 nearestPoint(const Bounds2D& box, Vec2 p);
    // How far `part` is from `hazard`, as a vector pointing the way out (through the nearest side, at
    // no distance, from inside it). The height above a hazard
    // below counts only in part: what lies under a fighter is where it falls. Beside such a drop, or
    // over it near its edge, the way out is sideways, back onto the ground; going up only hangs the
    // fighter over it until the stick lets go of the ground.
    static Vec2 clearance(Vec2 part, const Bounds2D& hazard);
    // Of `parts`, the one nearest one of `hazards` by clearance, and that hazard; false when there is
    // no hazard.
    static bool nearestHazard(const std::vector<Bounds2D>& hazards, const std::vector<Vec2>& parts,
                              Vec2& part, Bounds2D& hazard);
    // Whether the segment from `a` to `b` passes within `clearance` of `box`.
    static bool segmentNear(Vec2 a, Vec2 b, const Bounds2D& box, float clearance);

  private:
    // Steering away from `from` once `part` is closer than the margin, harder the closer it is.
    Vec2 keepClear(Vec2 part, const Bounds2D& from) const;
    Vec2 withoutStepTowards(Vec2 d, Vec2 part, const Bounds2D& hazard) const;

    float hazardMargin_ = 0;
    float caution_ = 1;
    float strikeReach_ = 0;
    bool looksBeforeStriking_ = false;
    bool trustsTheBlow_ = false;
    bool heedsSweepers_ = true;
};

}  // namespace rc
