#include "fighters/track_pits.h"

#include <algorithm>
#include <cmath>

#include "fighters/hazard_pieces.h"
#include "fighters/open_stretches.h"
#include "match/endgame.h"
#include "platform/core/world.h"
#include "platform/physics/collider2d.h"
#include "props/MovibleObject.h"

namespace rc::track_pits {

namespace {
// Ground no higher than this over a lane is the bank of a track; what stands higher (a shelf, a
// viaduct over the station) is no way down into it.
constexpr float kShin = 1.5f;
// Steps of warning before a train reaches a pit: enough to climb out of the track or to finish crossing.
constexpr int kWarning = 450;

bool sameBox(const Bounds2D& a, const Bounds2D& b) { return a.min == b.min && a.max == b.max; }

// The open stretches of `train`'s lane; a pit two trains share is one pit.
void pitsOver(PhysicsWorld& physics, const Train& train, float halfSpan, std::vector<Pit>& out) {
    const Bounds2D& lane = train.lane;
    for (const open_stretches::Stretch& s :
         open_stretches::between(physics, std::max(lane.min.x, -halfSpan), std::min(lane.max.x, halfSpan),
                                 lane.max.y + kShin, lane.max.y)) {
        if (s.bankTop >= lane.max.y + kShin) continue;  // a block standing over the lane is no bank
        Bounds2D box = open_stretches::mouth(s, lane.min.y);
        auto same = std::find_if(out.begin(), out.end(), [&](const Pit& p) { return sameBox(p.box, box); });
        if (same == out.end())
            out.push_back({box, {train}});
        else
            same->trains.push_back(train);
    }
}

std::pair<float, float> legSteps(const GameObject& carrier, const MovibleObject& mover, float dt) {
    return {carrier.transform().transformDirection(mover.Moove1 * dt).x,
            carrier.transform().transformDirection(mover.Moove2 * dt).x};
}
}  // namespace

std::vector<Train> trains(const World& world) {
    std::vector<Train> out;
    float dt = world.time().fixedDeltaTime;
    for (endgame* e : world.findAll<endgame>(false)) {
        auto* collider = e->gameObject().get<Collider2D>();
        auto [carrier, mover] = hazard_pieces::carrierOf(e->gameObject());
        if (!collider || !collider->enabled() || !mover) continue;
        bool synced = false;
        Bounds2D box = collider->bounds(synced);
        hazard_pieces::Journey j = hazard_pieces::journey(*carrier, *mover, box, dt);
        if (std::fabs(j.firstLeg.x) <= std::fabs(j.firstLeg.y)) continue;
        float x = carrier->transform().position().x;
        out.push_back({const_cast<GameObject*>(carrier), box.min.x - x, box.max.x - x, j.over});
    }
    return out;
}

std::vector<Pit> find(PhysicsWorld& physics, const std::vector<Train>& trains, float halfSpan) {
    std::vector<Pit> out;
    for (const Train& train : trains) pitsOver(physics, train, halfSpan, out);
    return out;
}

Span travel(const MovibleObject& mover, float firstStep, float secondStep, float x, int steps) {
    struct Leg {
        int steps;
        float step;
    };
    // The round it goes through, from the pause, and where in it the mover is.
    const Leg round[3] = {{mover.timePauseMax, 0}, {mover.time1Max, firstStep}, {mover.time2Max, secondStep}};
    const int stateAt[4] = {-1, 1, 2, 0};
    const int left[4] = {0, mover.time1Actual, mover.time2Actual, mover.timePauseActual};
    if (mover.state < 1 || mover.state > 3) return {x, x};
    int at = stateAt[mover.state];
    Span span{x, x};
    for (int i = 0; i < 3; ++i) {
        const Leg& leg = round[(at + i) % 3];
        int n = std::clamp(i == 0 ? left[mover.state] : leg.steps, 0, steps);
        x += leg.step * static_cast<float>(n);
        span = {std::min(span.min, x), std::max(span.max, x)};
        steps -= n;
    }
    return span;
}

bool running(const Pit& pit, const World& world, float caution) {
    float dt = world.time().fixedDeltaTime;
    int warning = static_cast<int>(kWarning * caution);
    for (const Train& train : pit.trains) {
        const GameObject* carrier = train.carrier.get();
        auto* mover = carrier ? carrier->get<MovibleObject>() : nullptr;
        if (!mover || !carrier->activeInHierarchy()) continue;
        auto [first, second] = legSteps(*carrier, *mover, dt);
        Span span = travel(*mover, first, second, carrier->transform().position().x, warning);
        if (span.min + train.left <= pit.box.max.x && span.max + train.right >= pit.box.min.x) return true;
    }
    return false;
}

}  // namespace rc::track_pits
