#pragma once
// Where one shape of a moving body goes into a fixed surface, with the body put at a pose it has not
// been given yet: how the joint correction tries a turn before it makes it.
#include <box2d/box2d.h>

#include <vector>

namespace rc {

// A fixed surface near a body: one child (one edge of a chain) of one fixture of a body that does not move.
struct NearSurface {
    const b2Fixture* own;
    const b2Fixture* surface;
    int child;
};

// Up to two points where `own`, placed at `at`, meets the surface (separation below zero: overlap).
// `normal` points out of the surface towards the body.
struct SurfaceTouch {
    int count = 0;
    b2Vec2 normal = b2Vec2_zero;
    b2Vec2 points[b2_maxManifoldPoints];
    float separations[b2_maxManifoldPoints];
};

SurfaceTouch touchAt(const NearSurface& s, const b2Transform& at);

// The fixed surfaces whose boxes overlap `box` that Box2D would let the body's fixtures touch.
std::vector<NearSurface> surfacesNear(const b2World& world, const b2Body& body, const b2AABB& box);

// The body's fixtures' boxes as the broad phase holds them, in one.
b2AABB boxOf(const b2Body& body);

}  // namespace rc
