#pragma once
// Computer against computer (the command line's --ai-vs-ai): both fighters are computer-driven at
// their own levels, the left one chasing the right fighter's trunk. A world service, so it holds
// across round reloads; set it before the fight scene starts.
#include "platform/core/world.h"

namespace rc {

class AiDuel final : public Service {
  public:
    explicit AiDuel(World&) {}
    void enable(int leftLevel, int rightLevel) {
        on = true;
        left = leftLevel;
        right = rightLevel;
    }
    int levelOf(bool playerOneOrTwo) const { return playerOneOrTwo ? right : left; }

    bool on = false;
    int left = 0, right = 0;
};

}  // namespace rc
