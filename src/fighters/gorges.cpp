/*
 * Scans the ground around the collider box of a fixed, narrow deadly piece and turns the gaps over
 * it into boxes.
 */
#include "fighters/gorges.h"

#include "fighters/ChaseSteering.h"
#include "fighters/hazard_pieces.h"
#include "fighters/open_stretches.h"
#include "match/endgame.h"
#include "platform/core/world.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"

namespace rc::gorges {

namespace {
// How far beside a piece its gorge's banks are looked for, and how high over it.
constexpr float kBanksBeside = 3;
constexpr float kDeepest = 6;
}  // namespace

std::vector<Bounds2D> find(World& world) {
    std::vector<Bounds2D> out;
    auto& physics = world.service<PhysicsWorld>();
    for (endgame* e : world.findAll<endgame>(false)) {
        auto* collider = e->gameObject().get<Collider2D>();
        // A mouth is a fixed box, so a piece with a mover would travel out of it.
        if (!collider || !collider->enabled() || hazard_pieces::carrierOf(e->gameObject()).second) continue;
        bool synced = false;
        Bounds2D box = collider->bounds(synced);
        if (box.size().x > ChaseSteering::kWidestPit) continue;
        // The scan reaches past the piece to find banks, so gaps beside it are dropped: for a
        // piece at x 0 to 1 it covers -3 to 4, and a gap from 2 to 3 is left out.
        for (const open_stretches::Stretch& s :
             open_stretches::between(physics, box.min.x - kBanksBeside, box.max.x + kBanksBeside,
                                     box.max.y + kDeepest, box.max.y))
            if (s.from <= box.max.x && s.to >= box.min.x && s.bankTop > box.max.y)
                out.push_back(open_stretches::mouth(s, box.min.y));
    }
    return out;
}

}  // namespace rc::gorges
