/*
 * Does the angle and clamping work declared in math.h, guarding division, acos and wrap-around
 * against float rounding.
 */
#include "platform/core/math.h"

namespace rc {

float Vec2::angle(Vec2 a, Vec2 b) {
    float denom = std::sqrt(a.sqrLength() * b.sqrLength());
    if (denom < 1e-15f) return 0;
    // Rounding can push the ratio just past 1, where acos gives NaN.
    return std::acos(std::clamp(dot(a, b) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

Vec2 Vec2::clampMagnitude(Vec2 v, float maxLength) {
    float l = v.length();
    return l > maxLength && l > 0 ? v * (maxLength / l) : v;
}

namespace mathf {

float deltaAngle(float current, float target) {
    // From 350 to 10, fmod keeps -340 and adding 360 gives 20.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

float wrapAngle360(float a) {
    float w = std::fmod(a, 360.0f);
    if (w < 0) w += 360.0f;
    // -1e-6 plus 360 rounds to 360.0f, outside the range, so it becomes 0.
    return w >= 360.0f ? 0.0f : w;
}

float atan2Deg(float y, float x) { return std::atan2(y, x) * kRad2Deg; }

int roundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }  // default mode rounds half to even

bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool isFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace mathf
}  // namespace rc
