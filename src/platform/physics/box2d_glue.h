#pragma once
// Conversions between our value types and Box2D's, and the user-data links back to our components.
// Only physics sources include this; game code never sees Box2D.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace rc {

class Collider2D;
class Rigidbody2D;
class Joint2D;

// Handle<T> hides the base comparison behind its pointer one.
inline bool sameHandle(const HandleBase& a, const HandleBase& b) { return a == b; }

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }
inline bool finite(const b2Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

inline Collider2D* colliderOf(b2Fixture* f) {
    return f ? reinterpret_cast<Collider2D*>(f->GetUserData().pointer) : nullptr;
}
inline Rigidbody2D* rigidbodyOf(b2Body* b) {
    return b ? reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer) : nullptr;
}
inline Joint2D* jointOf(b2Joint* j) {
    return j ? reinterpret_cast<Joint2D*>(j->GetUserData().pointer) : nullptr;
}

}  // namespace rc
