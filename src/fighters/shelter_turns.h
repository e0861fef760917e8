#pragma once
// Two computers that both hide behind each other from the same sweeper go round and round each other
// until it has passed, sweep after sweep, and the round never ends. Against a computer only one side may
// hide in a round, the sides taking turns round by round so that neither is favoured; against a player
// the computer always may.
namespace rc::shelter_turns {

// Whether a fighter that wants to hide behind its opponent from a sweeper does so. `roundsPlayed`: the
// rounds of the match already played; `rightHand`: this is the right-hand fighter.
bool hides(bool wants, bool opponentIsComputer, int roundsPlayed, bool rightHand);

}  // namespace rc::shelter_turns
