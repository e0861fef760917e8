#pragma once
// What stops the joint correction moving a body: the static and kinematic surfaces it touches or is
// about to touch (and, asked for, those within kLookAround), and the axes its constraints freeze. Bodies stay
// put while the correction runs, so each body's limits are read once, the first time they are asked for.
#include <box2d/box2d.h>

#include <cstdint>
#include <span>
#include <vector>

namespace rc {

class BodyLimits {
  public:
    static constexpr float kLookAround = 1.0f;  // m

    BodyLimits(const b2World& world, size_t bodies) : world_(world), spans_(bodies) {}

    struct Surface {
        b2Vec2 normal;  // out of the surface, towards the body
        float room;     // how far the body may go towards it: 0 when touching
    };
    struct Stops {
        std::span<const Surface> surfaces;  // valid until limits are next read or looked further for
        int frozen = 0;                     // RigidbodyConstraints2D position bits
        b2Vec2 heldAt = b2Vec2_zero;        // where the frozen axes put the body back after the step
    };
    Stops stops(size_t slot, const b2Body* body);

    // `move` without the part that would push the body into a surface it touches or further towards
    // one than the room left, or along a frozen axis (it is put back there after the step anyway).
    b2Vec2 allowed(size_t slot, const b2Body* body, b2Vec2 move);

    // Adds the surfaces within kLookAround that the broad phase has not paired the body with yet, for
    // a move further than those pairs reach. False when that was done before or found none.
    bool lookFurther(size_t slot, const b2Body* body);

  private:
    struct Span {
        bool known = false, far = false;
        uint32_t first = 0, count = 0;
        int frozen = 0;
        b2Vec2 heldAt = b2Vec2_zero;
    };
    Span& spanOf(size_t slot, const b2Body* body);
    const b2World& world_;
    std::vector<Span> spans_;
    std::vector<Surface> surfaces_;
};

}  // namespace rc
