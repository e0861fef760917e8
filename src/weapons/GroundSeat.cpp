#include "weapons/GroundSeat.h"

#include <cmath>

#include "game_state/scene_names.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/physics_world.h"
#include "weapons/weapon_pose.h"

namespace rc {

namespace {
constexpr int kGroundMask = (1 << layers::kGround) | (1 << layers::kAnchorSurface);

bool inGround(PhysicsWorld& physics, Vec2 at) {
    for (Collider2D* c : physics.overlapPointAllAsSynced(at, kGroundMask))
        if (!c->isTrigger) return true;
    return false;
}
}  // namespace

void GroundSeat::onEnable() {
    PhysicsWorld& physics = world().service<PhysicsWorld>();
    physics.syncTransforms();  // once for every probe below
    const Vec3 start = transform().position();
    const bool inside = inGround(physics, start.xy());
    // Climbs while inside the ground, else drops until the next probe would enter it.
    const float step = inside ? kProbeStep : -kProbeStep;
    for (float y = start.y; std::abs(y - start.y) < reach; y += step) {
        if (inGround(physics, {start.x, y + step}) == inside) continue;
        const float seat = inside ? y + step : y;
        weapon_pose::moveTo(gameObject(), {start.x, seat, start.z}, transform().rotation());
        return;
    }
}

}  // namespace rc
