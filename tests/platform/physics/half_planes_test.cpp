// The nearest point of a region given as half-planes: the shift the joint correction gives a group.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/half_planes.h"

namespace rc {
namespace {

// One row of the table: a wished-for point, the half-planes that bound it, and the answer due.
struct PlanesCase {
    const char* what;
    b2Vec2 want;
    // Each is a normal and an offset, and keeps the points p with dot(normal, p) >= offset: {left,
    // -1} means -x >= -1, so x <= 1.
    std::vector<HalfPlane> planes;
    bool found;
    // Read only when found is true; the wedged rows leave it empty.
    b2Vec2 expect;
};

TEST(HalfPlanes, NearestPointOfTheRegion) {
    const b2Vec2 up{0, 1}, down{0, -1}, right{1, 0}, left{-1, 0};
    // Makes {-r, r} unit length, so the slope's offset of 1 is a true distance and the origin
    // lands on {-r, r}.
    const float r = std::sqrt(0.5f);
    const PlanesCase cases[] = {
        {"no planes", {0.3f, -2}, {}, true, {0.3f, -2}},
        {"already inside", {1, 1}, {{up, 0}, {right, 0}}, true, {1, 1}},
        {"below the floor: straight up onto it", {2, -0.5f}, {{up, 0}}, true, {2, 0}},
        {"below the floor and past a wall: the corner", {2, -0.5f}, {{up, 0}, {left, -1}}, true, {1, 0}},
        {"under a slope: onto it along its normal", {0, 0}, {{{-r, r}, 1}}, true, {-r, r}},
        {"floor contacts facing one way: the highest counts",
         {0, 0},
         {{up, 0.1f}, {up, 0.3f}},
         true,
         {0, 0.3f}},
        {"between floor and ceiling, room enough", {0, 2}, {{up, 0}, {down, -1}}, true, {0, 1}},
        {"floor above the ceiling: wedged", {0, 0}, {{up, 0.5f}, {down, 0}}, false, {}},
        {"pinned to a point", {3, 3}, {{right, 1}, {left, -1}, {up, -2}, {down, 2}}, true, {1, -2}},
        {"pinned outside the floor",
         {0, 0},
         {{right, 1}, {left, -1}, {up, -2}, {down, 2}, {up, 0}},
         false,
         {}},
    };
    for (const PlanesCase& c : cases) {
        std::optional<b2Vec2> got = nearestInHalfPlanes(c.want, c.planes, 1e-4f);
        // ASSERT, since a wrong has_value() ends the test here, before got is dereferenced.
        ASSERT_EQ(got.has_value(), c.found) << c.what;
        if (!got) continue;
        EXPECT_NEAR(got->x, c.expect.x, 1e-4f) << c.what;
        EXPECT_NEAR(got->y, c.expect.y, 1e-4f) << c.what;
    }
}

}  // namespace
}  // namespace rc
