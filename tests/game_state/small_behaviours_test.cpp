/*
 * Covers four unrelated behaviours, each on a bare object in the menu fixture's world: volume
 * followers, a pulsing button, an information label and an object pinned to a screen corner. Each
 * test sets the public fields, advances the world with steps() and reads the result from the
 * source, transform or label. The volume test also needs the manager from record(), and the
 * pinning test needs a camera.
 */
#include <gmock/gmock.h>

#include "game_state/ScreenPin.h"
#include "game_state/Sound.h"
#include "game_state/SoundMusic.h"
#include "game_state/framePers.h"
#include "game_state/makeview.h"
#include "game_state/menu_fixture.h"
#include "platform/services/platform_info.h"

namespace rc::test {
namespace {

class SmallBehavioursTest : public MenuTest {};

TEST_F(SmallBehavioursTest, VolumeFollowersApplyTheMasterVolumeWithinAFrame) {
    GameManager& gm = record([](GameManager& g) { g.Volume = g.VolumeMax = 0.8f; });
    GameObject* fx = make("SoundEffect");
    auto* fxSource = fx->add<AudioSource>();
    fx->add<Sound>()->source = fxSource;
    GameObject* music = make("Music");
    auto* musicSource = music->add<AudioSource>();
    auto* follower = music->add<SoundMusic>();
    follower->source = musicSource;
    // The music plays at the master volume divided by this, so 0.8 becomes 0.4, while the effects
    // source takes 0.8 unchanged.
    follower->VolumexD = 2;
    steps(1);
    EXPECT_FLOAT_EQ(fxSource->volume, 0.8f);
    EXPECT_FLOAT_EQ(musicSource->volume, 0.4f);
    gm.Volume = 0;
    steps(1);
    EXPECT_EQ(fxSource->volume, 0);
    EXPECT_EQ(musicSource->volume, 0);

    gm.Volume = 0.6f;
    // Dividing by zero would give infinity. The follower uses the undivided master volume instead
    // and logs a message naming its object.
    follower->VolumexD = 0;
    steps(1);
    EXPECT_FLOAT_EQ(musicSource->volume, 0.6f) << "a zero divisor must not make the music infinitely loud";
    EXPECT_TRUE(
        logged("SoundMusic on 'Music': VolumexD must be above 0; the music follows the master volume"));
}

TEST_F(SmallBehavioursTest, PulsingButtonSwingsTenPercentEitherWay) {
    GameObject* button = make("Go");
    button->transform().setLocalScale({2, 2, 1});
    auto* pulse = button->add<makeview>();
    // With this flag set the height is derived from the width rather than pulsing from its own
    // start: at x 2 it is 1.1, not 2.
    pulse->newButtonGrwo = true;
    // Both start outside the possible range, so the first step replaces them.
    float lo = 10, hi = 0;
    for (int i = 0; i < 200; ++i) {
        steps(1);
        Vec3 s = button->transform().localScale();
        EXPECT_FLOAT_EQ(s.y, s.x * 0.5f + 0.1f);
        lo = std::min(lo, s.x);
        hi = std::max(hi, s.x);
    }
    EXPECT_FLOAT_EQ(pulse->normaltaille, 2);
    // The swing turns at 2 * 1.1 = 2.2 and 2 / 1.1, about 1.82. The tolerance of 2/150, about
    // 0.013, allows for size changing in discrete steps that need not land exactly on the limit.
    EXPECT_NEAR(hi, 2 * 1.1f, 2.0f / 150 + 1e-4f);
    EXPECT_NEAR(lo, 2 / 1.1f, 2.0f / 150 + 1e-4f);
}

TEST_F(SmallBehavioursTest, InformationLabelPrintsWhatItIsAskedFor) {
    world->service<PlatformInfo>().overrideLanguage("French");
    // The expected region texts come from the same service the label reads, so the test does not
    // depend on the machine's region.
    const RegionInfo& region = world->service<PlatformInfo>().region();
    struct Case {
        int what;
        std::string text;
    };
    // Value 5 selects nothing and must leave the label's text as it was.
    for (const Case& c : {Case{0, "French"}, Case{1, "English"}, Case{2, region.nativeName},
                          Case{3, region.code3}, Case{4, region.code2}, Case{5, "unchanged"}}) {
        GameObject* o = make("Info");
        o->add<TextLabel>()->text = "unchanged";
        o->add<framePers>()->numAffichage = c.what;
        steps(1);
        EXPECT_EQ(o->get<TextLabel>()->text, c.text) << c.what;
    }
}

TEST_F(SmallBehavioursTest, PinnedObjectKeepsItsScreenCornerWhenTheCameraMovesAndZooms) {
    GameObject* cam = camera();
    GameObject* pinned = make("Home");
    auto* pin = pinned->add<ScreenPin>();
    // Anchor (0, 1) is the top left corner, and the offset moves the object one unit right and one
    // down from it.
    pin->anchor = {0, 1};
    pin->offset = {1, -1};
    steps(1);
    // 1280x720 at size 5: the top left corner is (-8.89, 5).
    EXPECT_NEAR(pinned->transform().position().x, -1280.0f / 720 * 5 + 1, 1e-3f);
    EXPECT_NEAR(pinned->transform().position().y, 4, 1e-3f);
    cam->transform().setPosition({10, -3, -10});
    // Doubling the view size doubles the offset and the object's scale, so both look the same on
    // screen. The left edge is at 10 - 17.78, and adding 2 gives x -7.78 + 2 = -5.78; y is -3 + 10
    // - 2 = 5.
    cam->get<Camera>()->orthographicSize = 10;
    steps(1);
    EXPECT_NEAR(pinned->transform().position().x, 10 - 1280.0f / 720 * 10 + 2, 1e-3f);
    EXPECT_NEAR(pinned->transform().position().y, -3 + 10 - 2, 1e-3f);
    EXPECT_FLOAT_EQ(pinned->transform().localScale().x, 2);
}

}  // namespace
}  // namespace rc::test
