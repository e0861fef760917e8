/*
 * Tests a station that colours two alarm lights from the positions of two trains: AlarmeHaut
 * follows Train1 and AlarmeBas follows Train2. The colours are looked at after a step, since that
 * is when the station compares the positions. Each pair works on its own, even when the other is
 * not set.
 */
#include "props/GareManager.h"

#include "props/props_fixture.h"

namespace rc::test {
namespace {

class GareManagerTest : public PropsTest {};

TEST_F(GareManagerTest, EachLightIsRedWhileItsTrainIsWithin80OfTheMiddle) {
    const Color red{1, 0, 0, 0.3f}, green{0, 0.2f, 0, 0.3f};
    GameObject* t1 = world->createObject("Train1");
    GameObject* t2 = world->createObject("Train2");
    GameObject* up = world->createObject("AlarmeHaut");
    GameObject* down = world->createObject("AlarmeBas");
    up->add<SpriteRenderer>();
    down->add<SpriteRenderer>();
    GameObject* o = inactive("Gare");
    auto* g = o->add<GareManager>();
    g->Train1 = t1;
    g->Train2 = t2;
    g->AlarmeHaut = up;
    g->AlarmeBas = down;
    o->setActive(true);
    struct Case {
        float x1, x2;
        Color up, down;
    } cases[] = {{80, 300, red, green},
                 {80.01f, -80, green, red},
                 {-80.01f, 0, green, red},
                 {-300, 79.99f, green, red},
                 {0, -80.01f, red, green}};
    // The same objects serve all the rows, so a light must also change back: both flip between the
    // first row and the second.
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.x1 << ", " << k.x2);
        // The heights show that x alone decides. In the first row the straight distance would be
        // about 80.06, past the limit, yet the light is red because x is exactly 80, which still
        // counts as within.
        t1->transform().setPosition({k.x1, 3, 0});
        t2->transform().setPosition({k.x2, -2, 0});
        steps(1);
        EXPECT_EQ(colorOf(up), k.up);
        EXPECT_EQ(colorOf(down), k.down);
    }
}

TEST_F(GareManagerTest, TheTrainsWorldPositionCounts) {
    GameObject* station = world->createObject("Station");
    // The train stands at 70 + 20 = 90 in the world, so its light is green; its local 20 would
    // have made it red.
    station->transform().setPosition({70, 0, 0});
    GameObject* t1 = world->createObject("Train1", station);
    t1->transform().setLocalPosition({20, 0, 0});
    GameObject* up = world->createObject("AlarmeHaut");
    up->add<SpriteRenderer>();
    GameObject* o = inactive("Gare");
    auto* g = o->add<GareManager>();
    g->Train1 = t1;
    g->AlarmeHaut = up;
    o->setActive(true);
    steps(1);
    EXPECT_EQ(colorOf(up), Color(0, 0.2f, 0, 0.3f));
    // The missing train and light are each reported once, and the first pair still gets its
    // colour.
    auto w = warnings();
    EXPECT_EQ(w, (std::vector<std::string>{"GareManager on 'Gare': Train2 is not set",
                                           "GareManager on 'Gare': AlarmeBas is not set"}));
}

}  // namespace
}  // namespace rc::test
