#pragma once
// The point of a convex region nearest to a wanted point, the region given as half-planes: how far a
// jointed group may be moved as one without any of its bodies going into what it rests on.
#include <box2d/b2_math.h>

#include <optional>
#include <vector>

namespace rc {

// The points p with dot(normal, p) >= offset; `normal` has unit length.
struct HalfPlane {
    b2Vec2 normal;
    float offset;
};

// The point nearest to `want` in every half-plane (each missed by at most `tolerance`), or nothing
// when they share no point. Meant for a handful of planes: it tries the corners pair by pair.
std::optional<b2Vec2> nearestInHalfPlanes(b2Vec2 want, std::vector<HalfPlane> planes, float tolerance);

}  // namespace rc
