#pragma once
// What stops the joint correction moving a body: the static and kinematic surfaces it touches or is
// near (within kLookAround, further than the broad phase pairs bodies for), and the axes its
// constraints freeze. Bodies stay put while the correction runs, so
// each body's limits are read once, the first time they are asked for.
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
        std::span<const Surface> surfaces;  // valid until limits of another body are first read
        int frozen = 0;                     // RigidbodyConstraints2D position bits
        b2Vec2 heldAt = b2Vec2_zero;        // where the frozen axes put the body back after the step
    };
    Stops stops(size_t slot, const b2Body* body);

    // `move` without the part that would push the body into a surface it touches or further towards
    // one than the room left, or along a frozen axis (it is put back there after the step anyway).
    b2Vec2 allowed(size_t slot, const b2Body* body, b2Vec2 move);

  private:
    struct Span {
        bool known = false;
        uint32_t first = 0, count = 0;
        int frozen = 0;
        b2Vec2 heldAt = b2Vec2_zero;
    };
    const Span& spanOf(size_t slot, const b2Body* body);
    void addFarSurfaces(const b2Body& body);
    const b2World& world_;
    std::vector<Span> spans_;
    std::vector<Surface> surfaces_;
};

}  // namespace rc
