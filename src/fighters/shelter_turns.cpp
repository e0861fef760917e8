#include "fighters/shelter_turns.h"

namespace rc::shelter_turns {

bool hides(bool wants, bool opponentHides, bool hidBefore, bool rightHand) {
    if (!wants) return false;
    if (!opponentHides) return true;
    return hidBefore && rightHand;
}

}  // namespace rc::shelter_turns
