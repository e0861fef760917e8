#pragma once
// How far outside values may go. Finite but huge numbers (a radius of 1e30, a mass of 1e-30) make the
// physics assert or reset a body every step, so content and scripts are held to sizes a duel can use.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace rc::limits {

constexpr float kMaxCoordinate = 1.0e5f;  // m: a position beyond this counts as lost
constexpr float kMaxLength = 1.0e4f;      // m: a shape's size, offset or points, a joint's anchors
constexpr float kMaxScale = 1.0e4f;
constexpr float kMinMass = 1.0e-4f, kMaxMass = 1.0e6f;  // kg
constexpr float kMaxDensity = 1.0e6f;                   // kg/m²
constexpr float kMaxSpeed = 1.0e5f;                     // m/s, deg/s
constexpr float kMaxFactor = 1.0e6f;                    // drags, gravity scale, friction, bounciness
constexpr float kMaxGravity = 1.0e4f;                   // m/s²

// "'radius' is 1e+30; it must be from 0 to 10000", or nothing when v is in [lo, hi].
std::optional<std::string> outside(std::string_view field, float v, float lo, float hi);
// Each part within [-limit, limit].
std::optional<std::string> outside(std::string_view field, Vec2 v, float limit);
std::optional<std::string> outside(std::string_view field, Vec3 v, float limit);
std::optional<std::string> outside(std::string_view field, const std::vector<Vec2>& points, float limit);

}  // namespace rc::limits
