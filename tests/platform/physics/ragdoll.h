#pragma once
// A stick-figure ragdoll of ten parts on limited hinges, described once as data so the overhead
// benchmark can build the very same figure in bare Box2D.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/circle_collider2d.h"
#include "platform/physics/hinge_joint2d.h"
#include "platform/physics/rigidbody2d.h"

namespace rc::test {

struct RagdollPart {
    const char* name;
    Vec2 centre;  // from the figure's feet
    Vec2 size;    // a box; size.y == 0 makes a circle of radius size.x
    float mass;
    int parent;  // index of the part it hangs from, -1 for the torso
    Vec2 hinge;  // pin, from the figure's feet
    float minDeg, maxDeg;
};

inline const std::array<RagdollPart, 10>& ragdollParts() {
    static const std::array<RagdollPart, 10> parts{{
        {"Torso", {0, 1.25f}, {0.3f, 0.6f}, 4.0f, -1, {}, 0, 0},
        {"Head", {0, 1.70f}, {0.13f, 0}, 1.0f, 0, {0, 1.56f}, -40, 40},
        {"UpperArmL", {-0.2f, 1.38f}, {0.1f, 0.3f}, 0.6f, 0, {-0.2f, 1.52f}, -120, 150},
        {"ForearmL", {-0.2f, 1.08f}, {0.09f, 0.3f}, 0.5f, 2, {-0.2f, 1.23f}, 0, 150},
        {"UpperArmR", {0.2f, 1.38f}, {0.1f, 0.3f}, 0.6f, 0, {0.2f, 1.52f}, -150, 120},
        {"ForearmR", {0.2f, 1.08f}, {0.09f, 0.3f}, 0.5f, 4, {0.2f, 1.23f}, -150, 0},
        {"ThighL", {-0.08f, 0.74f}, {0.12f, 0.36f}, 1.2f, 0, {-0.08f, 0.92f}, -60, 90},
        {"ShinL", {-0.08f, 0.36f}, {0.1f, 0.4f}, 0.9f, 6, {-0.08f, 0.56f}, -120, 0},
        {"ThighR", {0.08f, 0.74f}, {0.12f, 0.36f}, 1.2f, 0, {0.08f, 0.92f}, -90, 60},
        {"ShinR", {0.08f, 0.36f}, {0.1f, 0.4f}, 0.9f, 8, {0.08f, 0.56f}, 0, 120},
    }};
    return parts;
}

struct Ragdoll {
    GameObject* root = nullptr;
    std::vector<Rigidbody2D*> bodies;  // in ragdollParts() order
    std::vector<HingeJoint2D*> hinges;
};

// The figure's parts are children of a root without a body, all on `layer`.
inline Ragdoll buildRagdoll(World& world, const std::string& name, Vec2 feet, int layer) {
    Ragdoll r;
    world.beginBuild();
    r.root = world.createObject(name);
    r.root->transform().setPosition({feet.x, feet.y, 0});
    r.root->setLayer(layer);
    for (const RagdollPart& p : ragdollParts()) {
        GameObject* o = world.createObject(p.name, r.root);
        o->setLayer(layer);
        o->transform().setLocalPosition({p.centre.x, p.centre.y, 0});
        auto* rb = o->add<Rigidbody2D>();
        rb->mass = p.mass;
        if (p.size.y == 0) {
            o->add<CircleCollider2D>()->radius = p.size.x;
        } else {
            o->add<BoxCollider2D>()->size = p.size;
        }
        r.bodies.push_back(rb);
    }
    const auto& parts = ragdollParts();
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].parent < 0) continue;
        auto* h = r.bodies[i]->gameObject().add<HingeJoint2D>();
        h->connectedBody = r.bodies[static_cast<size_t>(parts[i].parent)];
        h->anchor = parts[i].hinge - parts[i].centre;
        h->useLimits = true;
        h->limits = {parts[i].minDeg, parts[i].maxDeg};
        r.hinges.push_back(h);
    }
    world.endBuild();
    world.wake(*r.root);
    return r;
}

// FNV-1a over the bits of every live object's pose, in scene order.
inline uint64_t poseHash(const World& world) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](float f) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            h ^= (bits >> (8 * i)) & 0xFFu;
            h *= 1099511628211ull;
        }
    };
    for (auto& o : world.objects()) {
        Vec3 p = o->transform().position();
        mix(p.x);
        mix(p.y);
        mix(o->transform().rotation());
    }
    return h;
}

}  // namespace rc::test
