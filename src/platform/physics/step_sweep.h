#pragma once
// Box2D's step can carry a limb far into a fixed piece, or right through a thin one: its contact and
// joint solve shoves a body out of another body with no regard for what lies behind, and a body already
// touching a piece gets no time of impact against it, so a dash pressing a sword into a bridge takes it
// through. A jointed body that went far in one step is walked back along the path the step gave it to
// the last point short of going deeper into a fixed piece than it started, and loses the speed it had
// into that piece. The joint correction then pulls the rest of its group after it.
#include <box2d/box2d.h>

#include <vector>

namespace rc {

// Where a body stood at the start of a step, by its centre of mass.
struct StepStart {
    b2Vec2 centre;
    float angle;
};

void recordStarts(const std::vector<b2Body*>& bodies, std::vector<StepStart>& starts);

// `starts` as recordStarts left them, one per body.
void sweepBack(const b2World& world, const std::vector<b2Body*>& bodies,
               const std::vector<StepStart>& starts);

}  // namespace rc
