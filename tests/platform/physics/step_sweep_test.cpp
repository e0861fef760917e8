// A body the step carried far is walked back along its path to the last pose short of going into a
// fixed piece: never carried through a plank, never left deep in one, left alone when its path is clear
// or it goes no deeper than it started.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/physics/step_sweep.h"
#include "platform/physics/surface_contact.h"

namespace rc::test {
namespace {

// A plank 0.3 m thick with its top at y = 0, and a bar 1 m by 0.2 m moved by hand from a start pose to
// an end pose, the way a step would leave it. Built in Box2D alone and never stepped.
class SweptBar : public ::testing::Test {
  protected:
    SweptBar() {
        b2BodyDef plankDef;
        plankDef.position = {0, -0.15f};
        b2PolygonShape plankShape;
        plankShape.SetAsBox(5, 0.15f);
        world.CreateBody(&plankDef)->CreateFixture(&plankShape, 0);
        b2BodyDef barDef;
        barDef.type = b2_dynamicBody;
        bar = world.CreateBody(&barDef);
        b2PolygonShape barShape;
        barShape.SetAsBox(0.5f, 0.1f);
        bar->CreateFixture(&barShape, 1);
    }
    // Moves the bar from `from` to `to` with the given speed, and walks it back.
    void sweep(b2Vec2 from, b2Vec2 to, b2Vec2 speed = b2Vec2_zero, float angleFrom = 0, float angleTo = 0) {
        bar->SetTransform(from, angleFrom);
        std::vector<b2Body*> bodies{bar};
        std::vector<StepStart> starts;
        recordStarts(bodies, starts);
        bar->SetTransform(to, angleTo);
        bar->SetLinearVelocity(speed);
        sweepBack(world, bodies, starts);
    }
    float depth() {
        b2AABB box = boxOf(*bar);
        float d = 0;
        for (const NearSurface& s : surfacesNear(world, *bar, box)) {
            SurfaceTouch t = touchAt(s, bar->GetTransform());
            for (int i = 0; i < t.count; ++i) d = std::max(d, -t.separations[i]);
        }
        return d;
    }
    b2World world{{0, -10}};
    b2Body* bar = nullptr;
};

TEST_F(SweptBar, IsKeptOnThePlankItWasCarriedThroughOrInto) {
    struct Case {
        const char* what;
        b2Vec2 to;
        float angleTo;
    };
    const Case cases[] = {
        {"right through, out below", {0.3f, -0.8f}, 0},
        {"ending deep in it", {0.2f, -0.1f}, 0},
        {"turning into it", {0, 0.15f}, 0.6f},
    };
    for (const Case& c : cases) {
        sweep({0, 0.35f}, c.to, {2, -30}, 0, c.angleTo);
        EXPECT_GT(bar->GetPosition().y, 0.0f) << c.what;
        EXPECT_LE(depth(), 0.03f) << c.what;
        EXPECT_GE(bar->GetLinearVelocity().y, 0.0f) << c.what << ": still falling into the plank";
        EXPECT_FLOAT_EQ(bar->GetLinearVelocity().x, 2) << c.what << ": the speed along the plank stays";
    }
}

TEST_F(SweptBar, IsLeftWhereTheStepPutItWhenItWentNoDeeper) {
    struct Case {
        const char* what;
        b2Vec2 from, to;
    };
    const Case cases[] = {
        {"far through the air", {-2, 3}, {2, 1}},
        {"landing on the plank", {0, 0.6f}, {0, 0.1f}},
        {"sliding along it as deep as it started", {-2, 0.05f}, {2, 0.05f}},
    };
    for (const Case& c : cases) {
        sweep(c.from, c.to, {0, -5});
        EXPECT_FLOAT_EQ(bar->GetPosition().x, c.to.x) << c.what;
        EXPECT_FLOAT_EQ(bar->GetPosition().y, c.to.y) << c.what;
        EXPECT_FLOAT_EQ(bar->GetLinearVelocity().y, -5) << c.what;
    }
}

}  // namespace
}  // namespace rc::test
