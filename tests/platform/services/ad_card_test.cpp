// The house card in a world: it holds the game, only its close button, Escape or a gamepad button
// answer, it is drawn over everything, and a card nobody draws cannot keep the services busy.
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/render/frame_drawer.h"
#include "platform/render/raster_target.h"
#include "platform/services/ad_card_layout.h"
#include "platform/services/ad_services.h"
#include "support/fixture.h"

namespace rc::test {
namespace {

// The members are public because the lambdas in the close test reach them through an AdCardTest
// reference. From a test class derived from this one, C++ would refuse that access to protected
// members.
class AdCardTest : public WorldTest {
  public:
    // The base SetUp has to come first, as everything after it uses world. Input gets the same
    // screen size that frame() draws at, so points taken from adCardLayout(screen) match both the
    // touches and the pixels.
    void SetUp() override {
        WorldTest::SetUp();
        ads = &world->service<AdServices>();
        ads->setMode(AdServices::Mode::Window);
        input = &world->service<Input>();
        input->setScreenSize(screen);
        game = world->createObject("Game")->add<Recorder>();
        probe = world->createObject("Probe")->add<TouchProbe>();
    }
    // One window frame: the game's frame, then the drawing.
    void frame() {
        // Drawing is part of the frame here because a card that goes undrawn for too many frames
        // is dropped. Tests that step the world without drawFrame lose the card.
        world->frame(0.02f);
        RasterTarget target(static_cast<int>(screen.x), static_cast<int>(screen.y));
        drawFrame(*world, target);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Press and release each get a frame of their own, so a tap takes 0.04 s. Finger 9 keeps it
    // apart from finger 3, which one test holds down separately.
    void tap(Vec2 at) {
        input->injectTouch(9, TouchPhase::Began, at);
        frame();
        input->injectTouch(9, TouchPhase::Ended, at);
        frame();
    }
    // Makes a new advert on each call and lets go of the previous one, so event handlers have to
    // be set after it. The ASSERT leaves only this helper; the calling test carries on.
    void showInterstitial() {
        interstitial = ads->createInterstitial("unit");
        interstitial->load();
        interstitial->show();
        ASSERT_TRUE(ads->card().visible);
    }

    Vec2 screen{800, 600};
    AdServices* ads = nullptr;
    Input* input = nullptr;
    Recorder* game = nullptr;
    TouchProbe* probe = nullptr;
    std::shared_ptr<InterstitialAd> interstitial;
};

TEST_F(AdCardTest, TheGameStandsStillAndHearsNoTouchesUnderTheCard) {
    frames(2);
    int steps = game->counter;
    showInterstitial();
    // Finger 3 goes down and comes up while the card is showing, so the probe should see neither
    // end of the touch.
    input->injectTouch(3, TouchPhase::Began, {100, 100});
    frames(10);
    EXPECT_EQ(game->counter, steps) << "no physics steps under the card";
    EXPECT_EQ(probe->touchesSeen, 0);
    input->injectTouch(3, TouchPhase::Ended, {100, 100});
    // Together with the ten frames above this makes 60 * 0.02 = 1.2 s.
    frames(50);  // past the first second
    ASSERT_TRUE(ads->card().closable);
    tap(adCardLayout(screen).close.center());
    EXPECT_FALSE(ads->card().visible);
    frames(2);
    EXPECT_GT(game->counter, steps) << "the game goes on once it is closed";
}

TEST_F(AdCardTest, CloseButtonEscapeAndGamepadCloseOnlyOnceAllowed) {
    struct Case {
        const char* how;
        std::function<void(AdCardTest&)> press;
        bool closes;
    } cases[] = {
        {"tap on the cross", [](AdCardTest& t) { t.tap(adCardLayout(t.screen).close.center()); }, true},
        {"tap elsewhere", [](AdCardTest& t) { t.tap(adCardLayout(t.screen).panel.center()); }, false},
        {"Escape",
         [](AdCardTest& t) {
             // The key is released only after the frame, so the game sees it held for one frame
             // and the second press of the same row counts as a new one.
             t.input->setKey(Key::Back, true);
             t.frame();
             t.input->setKey(Key::Back, false);
         },
         true},
        {"gamepad A",
         [](AdCardTest& t) {
             t.input->setKey(Key::Accept, true);
             t.frame();
             t.input->setKey(Key::Accept, false);
         },
         true},
    };
    for (const Case& c : cases) {
        showInterstitial();
        // The first press comes within two frames of showing, well before one second. The 50
        // frames that follow add another second, so the same press is then allowed to work.
        c.press(*this);
        EXPECT_TRUE(ads->card().visible) << c.how << ": not before one second";
        frames(50);
        c.press(*this);
        EXPECT_EQ(ads->card().visible, !c.closes) << c.how;
        // The tap elsewhere leaves its card up. It is closed by hand because only one advert can
        // show at a time and the next row needs the place.
        if (ads->card().visible) ads->closeCard();
        frames(2);
    }
}

TEST_F(AdCardTest, TheCardIsDrawnOverTheSceneWithItsCrossOnceClosable) {
    RasterTarget before(800, 600), early(800, 600), later(800, 600);
    drawFrame(*world, before);
    showInterstitial();
    drawFrame(*world, early);
    // 55 * 0.02 = 1.1 s, past the second after which the cross appears.
    frames(55);
    drawFrame(*world, later);
    const AdCardLayout l = adCardLayout(screen);
    auto at = [](const RasterTarget& t, Vec2 p) {  // screen point, y up
        // Pixel rows run from the top, four bytes to a pixel, so y is flipped: the point (10, 20)
        // is in row 579, at byte (579 * 800 + 10) * 4.
        const uint8_t* px =
            t.pixels() +
            (static_cast<size_t>(600 - 1 - static_cast<int>(p.y)) * 800 + static_cast<size_t>(p.x)) * 4;
        return std::array<int, 3>{px[0], px[1], px[2]};
    };
    Vec2 panelEdge{l.panel.x + 3, l.panel.center().y};
    EXPECT_NE(at(before, panelEdge), at(early, panelEdge)) << "the panel's frame";
    auto red = [](std::array<int, 3> c) { return c[0] > 150 && c[2] < 120; };
    // Half a width would be the edge of the button, so 0.3 lands between its centre and its rim.
    const Vec2 ring = l.close.center() + Vec2{l.close.width * 0.3f, 0};
    EXPECT_FALSE(red(at(early, ring))) << "no cross in the first second";
    EXPECT_TRUE(red(at(later, ring))) << "the cross once it may be closed";
}

TEST_F(AdCardTest, ACardNobodyDrawsIsDroppedAndTheNextAdvertShows) {
    std::vector<std::string> heard;
    showInterstitial();
    interstitial->events.closed = [&] { heard.push_back("closed"); };
    // With <= the loop runs kUnseenFrames + 1 frames, one more than the limit.
    for (int i = 0; i <= AdServices::kUnseenFrames; ++i) world->frame(0.02f);  // no drawing
    EXPECT_FALSE(ads->card().visible);
    world->frame(0.02f);
    EXPECT_EQ(heard, std::vector<std::string>{"closed"});
    EXPECT_TRUE(ads->ready(AdSlot::Interstitial)) << "not left busy";
    showInterstitial();
}

TEST_F(AdCardTest, ARewardedVideoPaysAfterFiveSecondsWhileTheGameWaits) {
    int rewards = 0;
    ads->rewardedVideo().events.rewarded = [&](double) { ++rewards; };
    ads->rewardedVideo().load("video");
    frame();
    ads->rewardedVideo().show();
    // 249 * 0.02 = 4.98 s, just short of five. The two frames further down reach 5.02 s, which
    // leaves room for rounding in the summed time.
    frames(249);
    EXPECT_TRUE(ads->card().visible);
    EXPECT_EQ(rewards, 0);
    frames(2);
    EXPECT_FALSE(ads->card().visible);
    EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace rc::test
