#pragma once
// Deadly pieces in motion, as the computer sees them from one step to the next. A train in a sunken
// track, a falling press or a sweeper is deadly where it is going as much as where it is: each moving
// piece's box is stretched along its last step's motion, a couple of seconds ahead. Kinematic bodies
// report no velocity, so the motion is read from the change of the box itself.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/physics/collision2d.h"

namespace rc {

class HazardMotion {
  public:
    struct Piece {
        uint64_t id;  // the same piece from step to step
        Bounds2D box;
        // All that a piece that comes down now and then (a press, a portcullis, spikes shooting up)
        // sweeps over its up-and-down journey; only its box for the other pieces.
        std::optional<Bounds2D> reach;
    };
    struct Mover {
        Bounds2D box;
        Vec2 step;  // how far it moved since the last step
    };

    // How far ahead, in physics steps, a moving piece's box is stretched.
    static constexpr float kAheadSteps = 100;

    // Takes this step's pieces and returns their boxes, the moving ones stretched ahead. A piece with a
    // reach is deadly all over it, as its first look gave it, except while it goes back up: it falls
    // too fast to get out from under, and the way up is the time to pass.
    // `aheadSteps`: how far ahead the moving ones are stretched.
    std::vector<Bounds2D> update(const std::vector<Piece>& pieces, float aheadSteps = kAheadSteps);
    // The pieces that travelled in the last update.
    const std::vector<Mover>& movers() const { return movers_; }

    // `box` together with where it will be after `steps` more steps of `step`.
    static Bounds2D stretched(const Bounds2D& box, Vec2 step, float steps);

  private:
    std::vector<Piece> last_;
    std::vector<Mover> movers_;
};

}  // namespace rc
