#pragma once
// Whether a fighter camps, as a player watching it would tell: its trunk has stayed within a small
// circle for a couple of seconds. The computer only hides behind a camper from a sweeper: hiding
// behind a fighter on the move (another computer dodging the same sweeper) turns into a dance of
// the two round each other that never ends the round.
#include <optional>

#include "platform/core/math.h"

namespace rc {

class CampWatch {
  public:
    // How far the trunk may sway (pushed, or settling) and still count as standing still, and for how
    // many physics steps it must stay so.
    static constexpr float kSway = 1.0f;
    static constexpr int kStillSteps = 100;

    // The trunk's position this step.
    void see(Vec2 trunk);
    bool camping() const { return stillSteps_ >= kStillSteps; }

  private:
    std::optional<Vec2> anchor_;  // where the trunk came to rest
    int stillSteps_ = 0;          // steps it has stayed within kSway of it
};

}  // namespace rc
