#include "fighters/open_stretches.h"

#include <algorithm>
#include <optional>

#include "fighters/standing_ground.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"

namespace rc::open_stretches {

namespace {
constexpr float kColumnStep = 0.5f;
constexpr int kSteppedGap = 2;
constexpr float kThroughTheFloor = 20;

// The top of the ground in the column at `x` between `top` and `bottom`, if any.
std::optional<float> bankTop(PhysicsWorld& physics, float x, float top, float bottom) {
    std::optional<float> found;
    for (Collider2D* c : physics.linecastAllAsSynced({x, top}, {x, bottom}, standing_ground::kLayerMask))
        if (standing_ground::holds(c)) {
            bool synced = true;
            float y = std::min(c->bounds(synced).max.y, top);  // a sloping bank's box stands above it
            found = found ? std::max(*found, y) : y;
        }
    return found;
}
}  // namespace

std::vector<Stretch> between(PhysicsWorld& physics, float from, float to, float top, float bottom) {
    std::vector<Stretch> out;
    physics.syncTransforms();   // once for every column below
    std::optional<float> left;  // the top of the last bank, and its column
    float leftX = 0;
    for (float x = from; x <= to; x += kColumnStep) {
        std::optional<float> bank = bankTop(physics, x, top, bottom);
        if (!bank) continue;
        if (left && x - leftX > kColumnStep * (kSteppedGap + 1))
            out.push_back({leftX + kColumnStep, x - kColumnStep, std::max(*left, *bank)});
        left = bank;
        leftX = x;
    }
    return out;
}

Bounds2D mouth(const Stretch& s, float bottom) {
    return {{s.from, bottom - kThroughTheFloor}, {s.to, s.bankTop}};
}

}  // namespace rc::open_stretches
