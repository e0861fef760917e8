#pragma once
// The dagger's slash object: thrown by a slash, it makes the holder intangible to fighters (it keeps
// to the ground), carries the whole holder to itself on its eighth step and makes it solid again on
// its fifteenth.
#include "platform/core/behaviour.h"
#include "weapons/intangible_holder.h"

namespace rc {

class teleportKnife : public Behaviour {
    RC_CLASS(teleportKnife)
  public:
    static constexpr int kCarryAt = 8;
    static constexpr int kEndAt = 15;
    static constexpr float kEndSpeedDivisor = 1.1f;
    // How far above the slash's landing point the holder may be lifted for no part to land in the
    // ground; with no room within it the holder stays where it is.
    static constexpr float kLandingReach = 3;
    // The slash keeps its own layer while the holder's parts are intangible.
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
    void carryHolder();
    void launchHolder();

    IntangibleHolder intangible_;
};

}  // namespace rc
