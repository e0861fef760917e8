#pragma once
// Two computers that both hide behind each other from the same sweeper go round and round each other
// until it has passed, sweep after sweep, and the round never ends: only one of them may hide at a
// time, and the other fights on.
namespace rc::shelter_turns {

// Whether a fighter that wants to hide behind its opponent from a sweeper does so this step.
// `opponentHides`: the opponent hides behind it (as last seen); `hidBefore`: this fighter hid on its
// last step. When both began on the same step, the right-hand fighter (`rightHand`) keeps on.
bool hides(bool wants, bool opponentHides, bool hidBefore, bool rightHand);

}  // namespace rc::shelter_turns
