/*
 * Steps two kinds of fading sprite and compares their Transparent value with sequences worked out
 * from SpeedTrans. While Transition is set the value climbs by SpeedTrans a step, otherwise it
 * falls, and it stays between 0 and 1. Activation sets Transition and the first step after
 * creation settles it anew, so the order of activation, field writes and steps decides which way a
 * fade runs.
 */
#include <gmock/gmock.h>

#include "game_state/TransisionScene.h"
#include "game_state/menu_fixture.h"
#include "game_state/transitionInScene.h"

namespace rc::test {
namespace {

using ::testing::FloatEq;
using ::testing::Pointwise;
using Steps = std::vector<float>;

class FaderTest : public MenuTest {
  protected:
    template <class F>
    std::vector<float> run(F* fader, int n) {
        std::vector<float> out;
        for (int i = 0; i < n; ++i) {
            steps(1);
            out.push_back(fader->Transparent);
        }
        return out;
    }
};

TEST_F(FaderTest, FlashTurnsBackJustBeforeOpaqueUnlessItIsOneTime) {
    for (bool oneTime : {false, true}) {
        GameObject* o = sprite("Flash");
        o->get<SpriteRenderer>()->color = {1, 0.5f, 0, 1};
        auto* f = o->add<transitionInScene>();
        f->OneTime = oneTime;
        f->SpeedTrans = 0.25f;
        // The creation rule has to be over before the values below are set, or it would overwrite
        // Transition and the flash would not rise.
        steps(1);  // created: Transition = OneTime
        f->Transparent = 0;
        f->Transition = true;
        if (oneTime)
            EXPECT_THAT(run(f, 6), Pointwise(FloatEq(), Steps{0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f}));
        else
            EXPECT_THAT(run(f, 7), Pointwise(FloatEq(), Steps{0.25f, 0.5f, 0.75f, 0.5f, 0.25f, 0.0f, 0.0f}));
        EXPECT_EQ(o->get<SpriteRenderer>()->color, Color(1, 0.5f, 0, f->Transparent))
            << "only the alpha fades";
    }
}

TEST_F(FaderTest, OnTheFirstActivationTheCreationRuleComesLast) {
    GameObject* a = sprite("A", nullptr, false);
    auto* once = a->add<transitionInScene>();
    once->OneTime = true;
    once->SpeedTrans = 0.5f;
    GameObject* b = sprite("B", nullptr, false);
    auto* flash = b->add<transitionInScene>();
    flash->SpeedTrans = 0.5f;
    GameObject* c = sprite("C", nullptr, false);
    auto* black = c->add<TransisionScene>();
    black->SpeedTrans = 0.5f;
    black->Transparent = 1;
    for (GameObject* o : {a, b, c}) o->setActive(true);
    // No step has run yet, so these flags come from activation alone. The next step applies the
    // creation rule before it moves Transparent, so black falls from 1 to 0.5.
    EXPECT_TRUE(once->Transition && flash->Transition && black->Transition) << "activation";
    steps(1);
    EXPECT_TRUE(once->Transition);
    EXPECT_FALSE(flash->Transition);
    EXPECT_FALSE(black->Transition);
    EXPECT_FLOAT_EQ(once->Transparent, 0.5f);
    EXPECT_FLOAT_EQ(flash->Transparent, 0.0f);
    EXPECT_FLOAT_EQ(black->Transparent, 0.5f) << "a first activation fades the black away";
}

TEST_F(FaderTest, ReactivatedBlackFadeDarkensToOpaque) {
    GameObject* o = sprite("Fade");
    auto* f = o->add<TransisionScene>();
    f->Transparent = 1;
    f->SpeedTrans = 0.4f;
    EXPECT_THAT(run(f, 4), Pointwise(FloatEq(), Steps{0.6f, 0.2f, 0.0f, 0.0f}));
    // Creation is already behind it, so this time Transition keeps what activation gives it and
    // the value climbs from 0.
    o->setActive(false);
    o->setActive(true);
    EXPECT_THAT(run(f, 4), Pointwise(FloatEq(), Steps{0.4f, 0.8f, 1.0f, 1.0f}));
    EXPECT_EQ(o->get<SpriteRenderer>()->color, Color(0, 0, 0, 1));
}

}  // namespace
}  // namespace rc::test
