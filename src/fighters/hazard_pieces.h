#pragma once
// The deadly pieces of a scene as the computer reads them each step: every live `endgame` piece's box,
// what a piece carried up and down sweeps over, and the sweepers about to set off.
#include <optional>
#include <vector>

#include "fighters/hazard_motion.h"

namespace rc {

class World;

namespace hazard_pieces {

// This step's pieces; `coming` gets the sideways movers that wait to set off (as if already moving).
std::vector<HazardMotion::Piece> live(const World& world, std::vector<HazardMotion::Mover>& coming);

// The middle of the sweeper among `movers` that will reach a trunk at `trunk` first, if any comes.
std::optional<Vec2> firstSweeper(const std::vector<HazardMotion::Mover>& movers, Vec2 trunk);

}  // namespace hazard_pieces
}  // namespace rc
