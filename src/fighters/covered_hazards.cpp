#include "fighters/covered_hazards.h"

#include <algorithm>
#include <array>

#include "fighters/standing_ground.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/region_shapes.h"

namespace rc::covered_hazards {

namespace {
// Ground is looked for in columns half a stride apart, across a span a little wider than the narrowest
// pit: over a hazard, centred on the trunk; beside one, from its near edge inwards. A gap the fighter
// steps over (no more than kSteppedGap columns without ground) still counts as covered: a bridge's
// foot need not touch the bank.
constexpr float kColumnStep = 0.5f;
constexpr int kColumns = 7;
constexpr int kSteppedGap = 2;

// A piece narrower than the span looked across (an urchin on the sand) is no pond under a deck.
bool covered(PhysicsWorld& physics, const Bounds2D& hazard, Vec2 trunk, Vec2 target) {
    if (trunk.y <= hazard.max.y || hazard.size().x < kColumnStep * (kColumns - 1)) return false;
    float from = trunk.x - kColumnStep * (kColumns - 1) / 2, step = kColumnStep;
    if (trunk.x < hazard.min.x || trunk.x > hazard.max.x) {
        // Beside it, only on the way to the opponent: the deck ahead is the way across.
        float side = trunk.x < hazard.min.x ? 1.0f : -1.0f;
        float edge = side > 0 ? hazard.min.x : hazard.max.x;
        if ((target.x - edge) * side <= 0) return false;
        from = edge + side * kColumnStep / 2;
        step = side * kColumnStep;
    }
    std::array<float, kColumns> xs;
    for (int i = 0; i < kColumns; ++i) xs[i] = from + step * static_cast<float>(i);
    auto [left, right] = std::minmax_element(xs.begin(), xs.end());
    const RegionShapes ground(physics, {{*left, hazard.max.y}, {*right, trunk.y}},
                              standing_ground::kLayerMask, standing_ground::holds);
    int missed = 0;
    for (float x : xs) {
        // The ray down misses a piece it starts inside: that one is looked for at the top itself.
        bool found = ground.holds({x, trunk.y}) || ground.crosses({x, trunk.y}, {x, hazard.max.y});
        missed = found ? 0 : missed + 1;
        if (missed > kSteppedGap) return false;
    }
    return true;
}
}  // namespace

std::vector<Bounds2D> uncovered(PhysicsWorld& physics, const std::vector<Bounds2D>& hazards, Vec2 trunk,
                                Vec2 target) {
    std::vector<Bounds2D> out;
    physics.syncTransforms();  // once for every probe below
    for (const Bounds2D& box : hazards)
        if (!covered(physics, box, trunk, target)) out.push_back(box);
    return out;
}

}  // namespace rc::covered_hazards
