/*
 * Tests a bumper that turns pure green on a contact and then dims step by step to a floor just
 * under 0.1, where it stays until the next contact. A second test runs the same countdown with no
 * sprite to colour.
 */
#include "props/blockrepul.h"

#include "props/props_fixture.h"

namespace rc::test {
namespace {

class BlockrepulTest : public PropsTest {};

TEST_F(BlockrepulTest, FlashesGreenOnAnyContactAndFadesOver18Steps) {
    GameObject* o = inactive("Bumper");
    o->add<SpriteRenderer>()->color = {0.3f, 0.5f, 0.9f, 1};
    auto* b = o->add<blockrepul>();
    o->setActive(true);
    // The test never assigns Bloc; the component has found the sprite on its own object by now.
    ASSERT_EQ(b->Bloc.get(), o->get<SpriteRenderer>());
    steps(3);
    EXPECT_EQ(colorOf(o), Color(0.3f, 0.5f, 0.9f, 1)) << "untouched, it keeps its own colour";

    b->onCollisionEnter(contact(*toucher("Floor", 10, "sol")));
    EXPECT_EQ(colorOf(o), Color(0, 1, 0, 1));
    float last = 1;
    for (int i = 1; i <= 18; ++i) {
        steps(1);
        // Each step takes off about 0.05, so 18 steps lead from 1 to roughly 0.1.
        ASSERT_LT(colorOf(o).g, last) << "step " << i;
        last = colorOf(o).g;
        ASSERT_EQ(colorOf(o).r, 0);
        ASSERT_EQ(colorOf(o).a, 1);
    }
    EXPECT_LT(last, 0.1f);
    EXPECT_GT(last, 0.09f);
    steps(10);
    EXPECT_EQ(colorOf(o).g, last) << "the fade stops just under 0.1";

    b->onCollisionEnter(contact(*toucher("Hand", 8)));
    EXPECT_EQ(colorOf(o), Color(0, 1, 0, 1)) << "every contact flashes it again";
}

TEST_F(BlockrepulTest, WithoutASpriteItCountsAndWarns) {
    GameObject* o = inactive("Bumper");
    auto* b = o->add<blockrepul>();
    o->setActive(true);
    b->onCollisionEnter(contact(*toucher("Hand", 8)));
    steps(2);
    EXPECT_NEAR(b->colorIntensity, 0.9f, 1e-6f);
    auto w = warnings();
    // One contact and two steps without a sprite still give a single warning, not one for each
    // use.
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0], "blockrepul on 'Bumper': Bloc (a SpriteRenderer on the same object) is not set");
}

}  // namespace
}  // namespace rc::test
