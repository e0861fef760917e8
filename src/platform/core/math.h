/*
 * Provides float vector, colour and angle arithmetic on types passed by value. The types keep no
 * invariants, so their fields are public and results come back as new values. Interpolation clamps
 * its factor to 0..1, angles are taken and returned in degrees, and very short vectors normalise
 * to zero rather than being divided by a tiny length. The larger scalar and angle helpers are
 * defined in math.cpp.
 */
#pragma once
// Small value types shared by the runtime and the game: vectors, colours, angle helpers.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rc {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // A zero s is not caught: the result holds infinities or NaN, so callers check first where
    // that can happen.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    Vec2& operator*=(float s) { return *this = *this * s; }
    // Exact comparison per component, with no tolerance; a vector holding NaN is not even equal to
    // itself.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
    // Saves the square root when only comparing: within 5 units means sqrLength() <= 25.
    constexpr float sqrLength() const { return x * x + y * y; }
    // Shorter than 1e-5 normalises to zero, as the game's arithmetic expects.
    Vec2 normalized() const {
        float l = length();
        return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
    }
    static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
    // t is clamped, so 1.5 gives b rather than a point beyond it; (0, 0) to (10, 0) at 0.25 gives
    // (2.5, 0).
    static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
    // Unsigned angle between two vectors in degrees.
    static float angle(Vec2 a, Vec2 b);
    // Shortens v to maxLength and keeps its direction: (3, 4) has length 5, so a limit of 2.5
    // gives (1.5, 2). Shorter vectors come back unchanged.
    static Vec2 clampMagnitude(Vec2 v, float maxLength);
};
inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Deliberately not explicit: a Vec2 can be passed or added where a Vec3 is expected, and
    // adding one leaves z alone. The way back drops z and has to be spelled out with xy().
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 normalized() const {
        float l = length();
        return l > 1e-5f ? Vec3{x / l, y / l, z / l} : Vec3{};
    }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
    // Multiplies component by component: (2, 3, 4) by (1, 0, 2) gives (2, 0, 8).
    static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};
inline constexpr Vec3 operator*(float s, Vec3 v) { return v * s; }

// Colour channels are 0..1.
struct Color {
    // The default is opaque white, which leaves the other colour unchanged under operator*.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    // Channels are not clamped: 255 maps to 1, and 300 to about 1.18.
    static constexpr Color from255(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Its hidden colour is black, so halfway from clear() to white() is half-transparent grey, not
    // white.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

// Scalar helpers with the game's conventions.
namespace mathf {
inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
// Steps towards target without overshooting: from 0 to 10 by 3 gives 3, 6, 9, then 10, because the
// last gap of 1 fits within the step. maxDelta must not be negative, or the value moves away.
inline float moveTowards(float cur, float target, float maxDelta) {
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
// Shortest signed difference between two angles in degrees, in [-180, 180].
float deltaAngle(float current, float target);
// Wraps an angle in degrees to [0, 360).
float wrapAngle360(float a);
// Takes y first, like std::atan2: (1, 0) gives 90.
float atan2Deg(float y, float x);
// Nearest whole number, halves to even.
int roundToInt(float v);
bool isFinite(Vec2 v);
bool isFinite(Vec3 v);
}  // namespace mathf

}  // namespace rc
