#pragma once
// The deadly pieces of a scene as the computer reads them each step: every live `endgame` piece's box,
// what a piece carried up and down sweeps over, and the sweepers about to set off.
#include <optional>
#include <utility>
#include <vector>

#include "fighters/hazard_motion.h"

namespace rc {

class GameObject;
class MovibleObject;
class World;

namespace hazard_pieces {

// The mover that carries a piece: on the piece itself or on its parent (none when it stays put).
std::pair<const GameObject*, MovibleObject*> carrierOf(const GameObject& piece);

// A carried piece's journey from `box`: the first leg's travel, and all it passes over on both legs.
struct Journey {
    Vec2 firstLeg;
    Bounds2D over;
};
Journey journey(const GameObject& carrier, const MovibleObject& mover, const Bounds2D& box, float dt);

// This step's pieces; `coming` gets the sideways movers that wait to set off (as if already moving).
std::vector<HazardMotion::Piece> live(const World& world, std::vector<HazardMotion::Mover>& coming);

// The middle of the sweeper among `movers` that will reach a trunk at `trunk` first, if any comes.
std::optional<Vec2> firstSweeper(const std::vector<HazardMotion::Mover>& movers, Vec2 trunk);

}  // namespace hazard_pieces
}  // namespace rc
