#include "fighters/hazard_pieces.h"

#include <cmath>

#include "match/endgame.h"
#include "platform/core/world.h"
#include "platform/physics/collider2d.h"
#include "props/MovibleObject.h"

namespace rc::hazard_pieces {
namespace {
// A sweeper crosses the arena at least this fast (m per step), mostly sideways, and meets a trunk whose
// height is within kSweeperReach of its box.
constexpr float kSweeperStep = 0.1f;
constexpr float kSweeperReach = 1.5f;
// A sweeper waiting this many steps or fewer before it sets off is as good as coming: going round the
// opponent takes a few seconds.
constexpr int kSweeperLead = 400;

// A piece about to set off sideways, as a mover with the step its first leg will take.
void addComing(const GameObject& carrier, const MovibleObject& mover, const Bounds2D& box, float dt,
               std::vector<HazardMotion::Mover>& out) {
    if (mover.state != 3 || mover.timePauseActual > kSweeperLead) return;
    out.push_back({box, carrier.transform().transformDirection(mover.Moove1 * dt)});
}

// What a piece carried up and down sweeps over the mover's two legs, from `box`.
std::optional<Bounds2D> upAndDownReach(const GameObject& carrier, const MovibleObject& mover,
                                       const Bounds2D& box, float dt) {
    Journey j = journey(carrier, mover, box, dt);
    if (std::fabs(j.firstLeg.y) <= std::fabs(j.firstLeg.x)) return std::nullopt;
    return j.over;
}
}  // namespace

std::pair<const GameObject*, MovibleObject*> carrierOf(const GameObject& piece) {
    if (auto* mover = piece.get<MovibleObject>()) return {&piece, mover};
    if (const GameObject* parent = piece.parent())
        if (auto* mover = parent->get<MovibleObject>()) return {parent, mover};
    return {nullptr, nullptr};
}

Journey journey(const GameObject& carrier, const MovibleObject& mover, const Bounds2D& box, float dt) {
    Vec2 first =
        carrier.transform().transformDirection(mover.Moove1 * dt * static_cast<float>(mover.time1Max));
    Vec2 second =
        carrier.transform().transformDirection(mover.Moove2 * dt * static_cast<float>(mover.time2Max));
    Bounds2D reach = HazardMotion::stretched(box, first, 1);
    Vec2 end = first + second;  // where the journey leaves it, short of the start when the legs differ
    return {first,
            {{std::min(reach.min.x, box.min.x + end.x), std::min(reach.min.y, box.min.y + end.y)},
             {std::max(reach.max.x, box.max.x + end.x), std::max(reach.max.y, box.max.y + end.y)}}};
}

std::vector<HazardMotion::Piece> live(const World& world, std::vector<HazardMotion::Mover>& coming) {
    std::vector<HazardMotion::Piece> out;
    coming.clear();
    bool synced = false;  // one sync serves the whole look-up: nothing moves during it
    float dt = world.time().fixedDeltaTime;
    for (endgame* e : world.findAll<endgame>(false)) {
        auto* collider = e->gameObject().get<Collider2D>();
        if (!collider || !collider->enabled()) continue;
        uint64_t id = (static_cast<uint64_t>(collider->slot()) << 32) | collider->generation();
        Bounds2D box = collider->bounds(synced);
        auto [carrier, mover] = carrierOf(e->gameObject());
        std::optional<Bounds2D> reach;
        if (mover) {
            reach = upAndDownReach(*carrier, *mover, box, dt);
            addComing(*carrier, *mover, box, dt, coming);
        }
        out.push_back({id, box, reach});
    }
    return out;
}

std::optional<Vec2> firstSweeper(const std::vector<HazardMotion::Mover>& movers, Vec2 trunk) {
    std::optional<Vec2> first;
    float soonest = INFINITY;
    for (const HazardMotion::Mover& m : movers) {
        float ahead = (trunk.x - m.box.center().x) * m.step.x;  // > 0: coming toward the trunk
        bool sideways = std::fabs(m.step.x) >= kSweeperStep && std::fabs(m.step.x) > 2 * std::fabs(m.step.y);
        bool atItsHeight = trunk.y >= m.box.min.y - kSweeperReach && trunk.y <= m.box.max.y + kSweeperReach;
        if (ahead <= 0 || !sideways || !atItsHeight) continue;
        float steps = ahead / (m.step.x * m.step.x);
        if (steps < soonest) {
            soonest = steps;
            first = m.box.center();
        }
    }
    return first;
}

}  // namespace rc::hazard_pieces
