/*
 * Round parity settles which of two computers may hide.
 */
#include "fighters/shelter_turns.h"

namespace rc::shelter_turns {

bool hides(bool wants, bool opponentIsComputer, int roundsPlayed, bool rightHand) {
    if (!wants) return false;
    if (!opponentIsComputer) return true;
    // With 0 played the left hides, with 1 the right.
    return (roundsPlayed % 2 == 1) == rightHand;
}

}  // namespace rc::shelter_turns
