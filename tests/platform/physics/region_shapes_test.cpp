// Probes of the few shapes gathered near one spot find what the same probes of the whole world find.
#include "platform/physics/region_shapes.h"

#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace rc::test {

namespace {

constexpr int kLayer = 3, kOther = 4;

class RegionShapesTest : public PhysicsFixture {
  protected:
    // Every static shape of the scene fits in here: the floor fills y -3 to -2 and the ridge peaks
    // at 2.5.
    const Bounds2D region{{-4, -3}, {4, 3}};

    // Serves as the filter for RegionShapes and, through anySolid, for the world's hits, so both
    // sides of the comparison drop triggers by one rule.
    static bool solid(const Collider2D* c) { return !c->isTrigger; }

    void scene() {
        box("Floor", {0, -2.5f}, {6, 1})->setLayer(kLayer);
        GameObject* tilted = box("Falling crate", {1.5f, 1}, {1, 1}, RigidbodyType2D::Dynamic);
        tilted->transform().setLocalRotation(30);
        tilted->setLayer(kLayer);
        GameObject* ball = object("Ball", {-2, 0});
        ball->add<CircleCollider2D>()->radius = 0.6f;
        ball->get<CircleCollider2D>()->onFieldsChanged();
        ball->setLayer(kLayer);
        GameObject* ridge = object("Ridge", {0, 2});
        // Points are local to the object at y = 2, so the ridge runs through (-3, 2), (-1, 2.5)
        // and (3, 1.5).
        ridge->add<EdgeCollider2D>()->points = {{-3, 0}, {-1, 0.5f}, {3, -0.5f}};
        ridge->get<EdgeCollider2D>()->onFieldsChanged();
        ridge->setLayer(kLayer);
        // Put on kLayer below, so the layer mask lets it through and only the filter can leave it
        // out.
        box("Trigger", {-2.5f, -1}, {1, 1})->get<Collider2D>()->isTrigger = true;
        world.find("Trigger")->setLayer(kLayer);
        box("Other layer", {2.5f, -1}, {1, 1})->setLayer(kOther);
        step(20);  // the crate falls onto the floor
        physics().syncTransforms();
    }
    static bool anySolid(const std::vector<Collider2D*>& hits) {
        return std::any_of(hits.begin(), hits.end(), solid);
    }
};

TEST_F(RegionShapesTest, FindsWhatTheWholeWorldFinds) {
    scene();
    const RegionShapes shapes(physics(), region, 1 << kLayer, solid);
    int points = 0, crossings = 0, probes = 0;
    // Steps of 0.25 add up exactly in float, so both far edges are probed: 33 columns of 25
    // points, 825 probes.
    for (float x = region.min.x; x <= region.max.x; x += 0.25f)
        for (float y = region.min.y; y <= region.max.y; y += 0.25f, ++probes) {
            bool held = anySolid(physics().overlapPointAllAsSynced({x, y}, 1 << kLayer));
            EXPECT_EQ(shapes.holds({x, y}), held) << x << ", " << y;
            // Each line drops from the region's top edge to the point; at y = 3 it has no length,
            // and both sides must still agree.
            bool crossed = anySolid(physics().linecastAllAsSynced({x, region.max.y}, {x, y}, 1 << kLayer));
            EXPECT_EQ(shapes.crosses({x, region.max.y}, {x, y}), crossed) << x << ", " << y;
            points += held;
            crossings += crossed;
        }
    // The sweep meets every kind of shape and misses too.
    EXPECT_GT(points, 0);
    EXPECT_LT(points, probes);
    // A line also counts when its end lies below a shape or the ridge, where no point is held.
    EXPECT_GT(crossings, points);
    EXPECT_LT(crossings, probes);
}

TEST_F(RegionShapesTest, LeavesOutOtherLayersWhatKeepRefusesAndTheFarAway) {
    scene();
    const RegionShapes shapes(physics(), region, 1 << kLayer, solid);
    // At x = 2 that segment is at y = 1.75, between the two ends.
    EXPECT_TRUE(shapes.crosses({2, 3}, {2, 1})) << "the ridge's last segment";
    EXPECT_TRUE(shapes.holds({-2, 0.3f})) << "the ball";
    EXPECT_FALSE(shapes.holds({-2.5f, -1})) << "a trigger";
    EXPECT_FALSE(shapes.holds({2.5f, -1})) << "another layer";
    // The same point is found once the filter is gone, so the miss above was the filter's doing.
    EXPECT_TRUE(RegionShapes(physics(), region, 1 << kLayer).holds({-2.5f, -1})) << "no filter";
    // This strip starts at y = 2.8, while the ball's top is at 0.6.
    const RegionShapes top(physics(), {{-4, 2.8f}, {4, 3}}, 1 << kLayer, solid);
    EXPECT_FALSE(top.holds({-2, 0.3f})) << "the ball lies outside this box";
}

}  // namespace
}  // namespace rc::test
