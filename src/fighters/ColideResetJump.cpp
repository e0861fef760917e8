/*
 * Enlarges whatever first enters the trigger on the left weapon or right body layer, then switches
 * itself off. The mutation flag must be set beforehand and is used up by the pickup.
 */
#include "fighters/ColideResetJump.h"

#include "game_state/scene_names.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"

namespace rc {

namespace {
constexpr float kGrowth = 1.3f;

void growBodies(GameObject& o) {
    if (o.get<Rigidbody2D>()) {
        Vec3 s = o.transform().localScale();
        // Scales are local, so a body nested under another body grows by 1.3 twice, about 1.69
        // overall.
        o.transform().setLocalScale({s.x * kGrowth, s.y * kGrowth, s.z});
    }
    for (GameObject* c : o.children()) growBodies(*c);
}
}  // namespace

void ColideResetJump::onTriggerEnter(Collider2D& other) {
    GameObject& o = other.gameObject();
    if (!mutation || (o.layer() != layers::kLeftWeapon && o.layer() != layers::kRightBody)) return;
    mutation = false;
    Stickman = &o;
    gameObject().setActive(false);
    // Starting at the parent makes the sibling parts grow too.
    growBodies(o.parent() ? *o.parent() : o);
}

}  // namespace rc
