#include "fighters/drop_edges.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "fighters/standing_ground.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"

namespace rc::drop_edges {

namespace {
constexpr float kColumnStep = 0.5f;
// Where the columns start: above any floor a fighter stands on.
constexpr float kLookFrom = 50;
// A gap this narrow in the middle of the ground is stepped over.
constexpr int kSteppedGap = 2;

// The top of the ground in the column at `x` over `box`, if any.
std::optional<float> groundTop(PhysicsWorld& physics, float x, const Bounds2D& box) {
    std::optional<float> top;
    for (Collider2D* c :
         physics.linecastAllAsSynced({x, kLookFrom}, {x, box.max.y}, standing_ground::kLayerMask))
        if (standing_ground::holds(c)) {
            bool synced = true;
            float y = c->bounds(synced).max.y;
            top = top ? std::max(*top, y) : y;
        }
    return top;
}

void dropsOver(PhysicsWorld& physics, const Bounds2D& box, float halfSpan, std::vector<Bounds2D>& out) {
    float from = std::max(box.min.x, -halfSpan), to = std::min(box.max.x, halfSpan);
    int columns = static_cast<int>(std::floor((to - from) / kColumnStep)) + 1;
    std::optional<float> ledge;  // the top of the ground last seen, left of an open stretch
    int openFrom = -1;           // the first open column of the stretch, if any
    auto close = [&](int end, std::optional<float> rightLedge) {
        std::optional<float> top = ledge;
        if (rightLedge && (!top || *rightLedge > *top)) top = rightLedge;
        if (openFrom < 0 || !top) return;  // no ground on either side: nothing to fall from
        if (openFrom > 0 && end < columns && end - openFrom <= kSteppedGap) return;
        float x0 = openFrom == 0 ? box.min.x : from + kColumnStep * static_cast<float>(openFrom);
        float x1 = end == columns ? box.max.x : from + kColumnStep * static_cast<float>(end - 1);
        out.push_back({{x0, box.min.y}, {x1, *top}});
    };
    for (int i = 0; i < columns; ++i) {
        std::optional<float> top = groundTop(physics, from + kColumnStep * static_cast<float>(i), box);
        if (!top) {
            if (openFrom < 0) openFrom = i;
            continue;
        }
        close(i, top);
        openFrom = -1;
        ledge = top;
    }
    close(columns, std::nullopt);
}
}  // namespace

std::vector<Bounds2D> find(PhysicsWorld& physics, const std::vector<Bounds2D>& hazards, float widerThan,
                           float halfSpan) {
    std::vector<Bounds2D> out;
    physics.syncTransforms();  // once for every column below
    for (const Bounds2D& box : hazards)
        if (box.size().x > widerThan) dropsOver(physics, box, halfSpan, out);
    return out;
}

}  // namespace rc::drop_edges
