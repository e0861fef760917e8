#pragma once
// The dagger's slash object: thrown by a slash, it takes the holder's colliders away, carries the
// whole holder to itself on its eighth step and gives the colliders back on its fifteenth.
#include <vector>

#include "platform/core/behaviour.h"

namespace rc {

class Collider2D;

class teleportKnife : public Behaviour {
    RC_CLASS(teleportKnife)
  public:
    static constexpr int kCarryAt = 8;
    static constexpr int kEndAt = 15;
    static constexpr float kEndSpeedDivisor = 1.1f;
    // The slash's own colliders keep working while the holder's are off.
    static constexpr const char* kOwnColliderName = "Slice Teleportation";

    Handle<GameObject> Corps;  // the holder's trunk: the body that lands on the slash
    Handle<GameObject> PointToChange;
    Vec3 DistanceToTeleport;
    float xVeloce = 0;
    float yVeloce = 0;
    int time = 0;
    float distance = 0;  // not used
    RC_FIELDS(Corps, PointToChange, DistanceToTeleport, xVeloce, yVeloce, time, distance)

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void fixedUpdate() override;

  private:
    void takeColliders();
    void giveCollidersBack();
    void carryHolder();
    void launchHolder();

    // Only the colliders this slash switched off come back on.
    std::vector<Handle<Collider2D>> switchedOff_;
};

}  // namespace rc
