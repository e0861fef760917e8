#pragma once
// What a collision report carries. The pointers are valid while the hook that receives it runs.
#include <vector>

#include "platform/core/math.h"

namespace rc {

class GameObject;
class Collider2D;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;            // world position
    Vec2 normal;           // unit, from the other collider towards the receiving one
    float separation = 0;  // negative when overlapping
};

// Sent to both sides; every field is from the receiver's point of view.
struct Collision2D {
    GameObject* gameObject = nullptr;       // the other side: its body's object, else its collider's
    Collider2D* collider = nullptr;         // the other collider
    Collider2D* otherCollider = nullptr;    // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;       // the other body; null for a static collider
    Rigidbody2D* otherRigidbody = nullptr;  // the receiver's own body
    std::vector<ContactPoint2D> contacts;   // empty on exit
    // Velocity of the other side minus the receiver's, at the first contact point (m/s).
    Vec2 relativeVelocity;

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

// A world-space box, as colliders report their extent.
struct Bounds2D {
    Vec2 min, max;
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    Vec2 extents() const { return size() * 0.5f; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace rc
