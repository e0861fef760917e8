#pragma once
// Small settings that many powers make: the layer a weapon fights on during its power, and the
// knock-back effector around a blow.
#include "game_state/scene_names.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/point_effector2d.h"

namespace rc::power_effects {

// Weapon layers at rest (left 9, right 12) and during a power (18, 19).
using layers::kLeftPower, layers::kLeftWeapon, layers::kRightPower, layers::kRightWeapon;

// The power layer of a rest layer and back; any other layer is left as it is.
constexpr int swapPowerLayer(int layer) {
    switch (layer) {
        case kLeftWeapon:
            return kLeftPower;
        case kLeftPower:
            return kLeftWeapon;
        case kRightWeapon:
            return kRightPower;
        case kRightPower:
            return kRightWeapon;
        default:
            return layer;
    }
}

// A side's effect touching the other side's fighter: left weapon on the right body, or the reverse.
constexpr bool strikesOtherSide(int effectLayer, int targetLayer) {
    return (effectLayer == kLeftWeapon && targetLayer == layers::kRightBody) ||
           (effectLayer == kRightWeapon && targetLayer == layers::kLeftBody);
}

inline void setKnockBack(PointEffector2D* effector, CircleCollider2D* area, float force, float radius) {
    if (effector) effector->forceMagnitude = force;
    if (area) area->radius = radius;
}

}  // namespace rc::power_effects
