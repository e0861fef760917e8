#pragma once
// What the joint projection keeps from one step to the next: the hinge and fixed joints it pulls
// together and the bodies they join, read again only when the physics world's joints change.
#include <box2d/box2d.h>

#include <numeric>
#include <utility>
#include <vector>

#include "platform/physics/step_sweep.h"

namespace rc {

struct JointLinks {
    std::vector<b2Joint*> joints;                  // in the order the physics world holds them
    std::vector<b2Body*> bodies;                   // each body once
    std::vector<std::pair<size_t, size_t>> slots;  // per joint: its two bodies' places in `bodies`
    std::vector<b2Vec2> localA, localB;            // per joint: the anchors in each body's frame
    std::vector<StepStart> starts;                 // per body: where the step now running took it from
};

// One of those joints as the correction sees it after a step.
struct PinLink {
    size_t a, b;              // its bodies' places in JointLinks::bodies
    b2Vec2 anchorA, anchorB;  // in the world, where the step left them
    float ia, ib;             // the bodies' inverse masses; 0: that body is not moved
};

// Bodies that move, grouped by the joints between two of them.
class BodyGroups {
  public:
    explicit BodyGroups(size_t n) : root_(n) { std::iota(root_.begin(), root_.end(), size_t{0}); }
    size_t of(size_t i) {
        while (root_[i] != i) i = root_[i] = root_[root_[i]];
        return i;
    }
    void join(size_t a, size_t b) { root_[of(a)] = of(b); }

  private:
    std::vector<size_t> root_;
};

}  // namespace rc
