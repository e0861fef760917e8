// Cost of our physics layer over bare Box2D: the same two-ragdoll fight built both ways, stepped side
// by side in interleaved batches; prints the median time ratio of one step.
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "../tests/platform/physics/ragdoll.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider2d.h"
#include "platform/physics/physics_world.h"

namespace {

using rc::Vec2;
constexpr float kDt = 0.02f;
constexpr int kLeftLayer = 8, kRightLayer = 9;
const Vec2 kLeftFeet{-0.6f, 0.05f}, kRightFeet{0.6f, 0.05f};

// The sticks: both fighters get shoved every 40 steps, so nobody falls asleep.
Vec2 shove(int step, bool left) {
    // Integer division switches the lift every 40 steps: y is 2 at step 0, 4 at step 40 and 2
    // again at step 80. The x part pushes each fighter towards the other.
    float s = (step / 40) % 2 ? 1.0f : -1.0f;
    return {left ? 5.0f : -5.0f, 3.0f + s};
}

// The fight built through our own classes. It offers the same step() as Bare and keeps its own
// step counter, so shoves fall on the same step numbers on both sides, across batches too.
struct Ours {
    rc::World world{1};
    rc::test::Ragdoll left, right;
    int steps = 0;
    Ours() {
        world.log().setEcho(false);
        rc::Project p;
        // Clearing a layer's own bit stops a fighter's parts from colliding with each other, while
        // the two fighters still meet.
        p.collides[kLeftLayer] &= ~(1u << kLeftLayer);
        p.collides[kRightLayer] &= ~(1u << kRightLayer);
        world.setProject(p);
        rc::GameObject* g = world.createObject("Ground");
        g->transform().setPosition({0, -0.5f, 0});
        // This is the full size, where Bare's SetAsBox takes halves (10 and 0.5). Centred at y
        // -0.5, the ground has its top at y 0. The field is written directly, so onFieldsChanged
        // has to follow.
        g->add<rc::BoxCollider2D>()->size = {20, 1};
        g->get<rc::BoxCollider2D>()->onFieldsChanged();
        left = rc::test::buildRagdoll(world, "Left", kLeftFeet, kLeftLayer);
        right = rc::test::buildRagdoll(world, "Right", kRightFeet, kRightLayer);
    }
    void step() {
        if (steps % 40 == 0) {
            left.bodies[0]->addForce(shove(steps, true), rc::ForceMode::Impulse);
            right.bodies[0]->addForce(shove(steps, false), rc::ForceMode::Impulse);
        }
        world.step();
        ++steps;
    }
};

// The same fight written straight against Box2D. A change to the shapes, masses, limits or shoves
// of one side must be made on the other, or the ratio compares two different scenes.
struct Bare {
    b2World world{b2Vec2(0, -9.81f)};
    std::vector<b2Body*> left, right;
    int steps = 0;
    Bare() {
        b2BodyDef gd;
        gd.position.Set(0, -0.5f);
        b2PolygonShape gs;
        gs.SetAsBox(10, 0.5f);
        b2FixtureDef gf;
        gf.shape = &gs;
        gf.friction = 0.4f;
        world.CreateBody(&gd)->CreateFixture(&gf);
        // The ground keeps Box2D's default category 0x1. Each fighter's mask names the ground and
        // the other fighter but not its own category, matching the layer bits cleared in Ours.
        left = build(kLeftFeet, 0x2, 0x1 | 0x4);
        right = build(kRightFeet, 0x4, 0x1 | 0x2);
    }
    std::vector<b2Body*> build(Vec2 feet, uint16 category, uint16 mask) {
        std::vector<b2Body*> bodies;
        const auto& parts = rc::test::ragdollParts();
        for (const auto& p : parts) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            bd.position.Set(feet.x + p.centre.x, feet.y + p.centre.y);
            bd.angularDamping = 0.05f;
            b2Body* b = world.CreateBody(&bd);
            b2PolygonShape box;
            b2CircleShape circle;
            b2FixtureDef fd;
            // A zero height marks a circle with its radius in size.x; other parts are boxes given
            // by full width and height.
            if (p.size.y == 0) {
                circle.m_radius = p.size.x;
                fd.shape = &circle;
            } else {
                box.SetAsBox(p.size.x / 2, p.size.y / 2);
                fd.shape = &box;
            }
            fd.density = 1;
            fd.friction = 0.4f;
            fd.filter.categoryBits = category;
            fd.filter.maskBits = mask;
            b->CreateFixture(&fd);
            b2MassData md;
            b->GetMassData(&md);
            // Density 1 serves only to get the shape's inertia, which grows in proportion to mass.
            // A 0.2 by 0.5 box weighs 0.1, so for a wanted mass of 2, k is 20 and the inertia is
            // scaled by 20.
            float k = p.mass / md.mass;
            md.mass = p.mass;
            md.I *= k;
            b->SetMassData(&md);
            bodies.push_back(b);
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            // The root part has no parent and so no hinge. Joints wait for this second loop
            // because they look up bodies by index.
            if (parts[i].parent < 0) continue;
            b2RevoluteJointDef jd;
            // Initialize takes anchors and reference angle from the present pose, so the limits
            // below count from the unrotated build pose.
            jd.Initialize(bodies[static_cast<size_t>(parts[i].parent)], bodies[i],
                          b2Vec2(feet.x + parts[i].hinge.x, feet.y + parts[i].hinge.y));
            jd.enableLimit = true;
            jd.lowerAngle = parts[i].minDeg * rc::kDeg2Rad;
            jd.upperAngle = parts[i].maxDeg * rc::kDeg2Rad;
            world.CreateJoint(&jd);
        }
        return bodies;
    }
    void step() {
        if (steps % 40 == 0) {
            Vec2 a = shove(steps, true), b = shove(steps, false);
            left[0]->ApplyLinearImpulseToCenter({a.x, a.y}, true);
            right[0]->ApplyLinearImpulseToCenter({b.x, b.y}, true);
        }
        // The time step and iteration counts are fixed here, while Ours takes them from its world;
        // they must agree for the ratio to show the layer's cost alone.
        world.Step(kDt, 8, 3);
        ++steps;
    }
};

template <class W>
double timeBatch(W& w, int steps) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) w.step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main() {
    Ours ours;
    Bare bare;
    constexpr int kWarmup = 100, kBatch = 250, kRounds = 21;
    timeBatch(ours, kWarmup);
    timeBatch(bare, kWarmup);
    std::vector<double> ratios;
    for (int r = 0; r < kRounds; ++r) {
        // Alternate who goes first so neither side always runs on a warmer cache.
        double a, b;
        if (r % 2) {
            a = timeBatch(ours, kBatch);
            b = timeBatch(bare, kBatch);
        } else {
            b = timeBatch(bare, kBatch);
            a = timeBatch(ours, kBatch);
        }
        // Each ratio pairs two batches run back to back, so a slow spell of the machine tends to
        // hit both.
        ratios.push_back(a / b);
    }
    // The round count is odd, so index 10 of 21 is the exact median.
    std::nth_element(ratios.begin(), ratios.begin() + kRounds / 2, ratios.end());
    std::printf("physics_overhead: %.2f x (target <= 1.3)\n", ratios[kRounds / 2]);
    return 0;
}
