#pragma once
// Deadly pieces that blink: a laser that is off half of the time is still where it comes back on. The
// computer keeps the box of every deadly piece it has seen vanish for a while after it went, so it
// does not step into the beam the moment before it lights again; a piece gone for good is forgotten.
#include <cstdint>
#include <vector>

#include "fighters/hazard_motion.h"

namespace rc {

class BlinkingHazards {
  public:
    // How many physics steps a vanished piece is still kept clear of.
    static constexpr int kRememberSteps = 100;

    // Takes this step's pieces and returns the boxes of those seen before that are missing now.
    std::vector<Bounds2D> update(const std::vector<HazardMotion::Piece>& pieces);

  private:
    struct Seen {
        uint64_t id;
        Bounds2D box;
        int missing;  // steps since it was last there
    };
    std::vector<Seen> seen_;
};

}  // namespace rc
