#pragma once
// Pieces that place things where a weapon is: an effect or projectile launched from the weapon's
// pose, and a whole fighter carried to a point.
#include <optional>
#include <vector>

#include "platform/core/world.h"
#include "weapons/for_each_below.h"

namespace rc {

class Collider2D;
class Rigidbody2D;

namespace weapon_pose {

// Where, relative to the weapon, an object starts: a turn and a shift in the weapon's own axes.
struct Offset {
    Vec2 shift;
    float turn = 0;
};

// Puts `object` at the weapon's pose and restarts it (deactivate + activate), so its behaviours
// and particles begin afresh. Its body, if any, starts from rest.
void placeAt(GameObject& object, const Transform& weapon, Offset offset = {});
// The same at a world point and angle.
void restartAt(GameObject& object, Vec3 at, float angle);
// Moves an object and its body to a world pose without restarting it: an effect that follows.
void moveTo(GameObject& object, Vec3 at, float angle);

enum class Axes { Own, World };
// Then gives its body an impulse, in the object's own axes or in world axes.
void launch(GameObject& object, Vec2 impulse, Axes axes);

// Moves every body under `fighter` by one offset, so that `anchor` lands on `target`: the pose is
// kept (moving each body to the point would fold the ragdoll into a knot).
void carryFighter(GameObject& fighter, const Rigidbody2D& anchor, Vec2 target);

// The same, lifted by as little as needed (in steps of kLiftStep, up to `reach`) for no solid part of
// the fighter (but those `skip` leaves out) to land inside the arena's solids; with no clear lift the
// fighter stays where it is. Returns whether it was carried.
inline constexpr float kLiftStep = 0.1f;
bool carryFighterClear(GameObject& fighter, const Rigidbody2D& anchor, Vec2 target, float reach,
                       SkipBelow skip = nullptr);
// Whether a solid part of the fighter (but those `skip` leaves out) is inside the arena's solids,
// probed on a grid of points over each part's own shape.
bool partsInGround(GameObject& fighter, SkipBelow skip = nullptr);
// The same for a run of tries of one fighter moved between them: its colliders are looked up on the
// first try only (moving a fighter adds or drops none).
class PartsInGround {
  public:
    explicit PartsInGround(GameObject& fighter, SkipBelow skip = nullptr) : fighter_(fighter), skip_(skip) {}
    bool operator()();

  private:
    GameObject& fighter_;
    SkipBelow skip_;
    std::optional<std::vector<Collider2D*>> parts_;
};

}  // namespace weapon_pose
}  // namespace rc
