#pragma once
// Carries a whole fighter to this object a set time after the object is switched on: the fighter
// turns intangible for a step, its bodies are moved by one offset (its pose kept, lifted clear of the
// arena's solids) and it leaves with a set velocity. Effects hanging on the fighter (objects with
// DestroyInTime) stay where they are.
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/physics/collider2d.h"

namespace rc {

class teleport : public Behaviour {
    RC_CLASS(teleport)
  public:
    static constexpr int kIntangibleAt = 33;
    static constexpr int kCarryAt = 34;
    static constexpr int kSolidFrom = 35;
    static constexpr float kExitSlowdown = 1.1f;
    static constexpr float kLandingReach = 3;  // m: the most the landing is lifted to clear the solids

    Handle<GameObject> Corps;  // not used
    Handle<GameObject> PointToChange;
    Vec3 DistanceToTeleport;
    float xVeloce = 0;
    float yVeloce = 0;
    int time = 0;
    float distance = 0;  // not used
    RC_FIELDS(Corps, PointToChange, DistanceToTeleport, xVeloce, yVeloce, time, distance)

    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

  private:
    template <class F>
    void forEachPart(F&& f);
    void carry();
    void makeSolid();

    std::vector<Handle<Collider2D>> madeIntangible_;
};

}  // namespace rc
