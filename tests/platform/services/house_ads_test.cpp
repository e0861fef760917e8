/*
 * Takes the Window mode card through its timing on the hand-driven clock: when it may be closed,
 * when it ends by itself and which events follow. The state in card() changes at once on show and
 * closeCard, but callbacks wait for the next update, so most checks advance before calling take.
 * Placements share the one card with the interstitial and the rewarded video, which is why a test
 * must be rid of one before showing the next.
 */
#include "platform/services/ads_fixture.h"

namespace rc::test {
namespace {

class HouseAdsTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        ads.setMode(AdServices::Mode::Window);
    }
};

TEST_F(HouseAdsTest, InterstitialClosesOnlyAfterOneSecond) {
    interstitial->load();
    advance(0.02);
    EXPECT_EQ(take(), Heard{"interstitial loaded"});
    ASSERT_TRUE(interstitial->isLoaded());
    interstitial->show();
    // Showing uses up the load at once, before any update.
    EXPECT_FALSE(interstitial->isLoaded());  // spent
    advance(0.02);
    EXPECT_EQ(take(), Heard{"interstitial opened"});

    const AdCard& card = ads.card();
    EXPECT_TRUE(card.visible);
    EXPECT_EQ(card.kind, AdKind::Interstitial);
    EXPECT_FALSE(card.text.empty());
    EXPECT_FALSE(card.closable);
    // One second less the 0.02 s already shown.
    EXPECT_NEAR(card.secondsLeft, 0.98, 1e-4);
    advance(0.9);  // 0.92 s shown
    // A refused close returns false and leaves the card as it was.
    EXPECT_FALSE(ads.closeCard());
    EXPECT_TRUE(ads.card().visible);
    // 0.02 + 0.9 + 0.08 = 1.0 s, so the limit itself already counts as closable.
    advance(0.08);  // 1.0 s
    EXPECT_TRUE(ads.card().closable);
    EXPECT_EQ(ads.card().secondsLeft, 0.0f);
    EXPECT_TRUE(take().empty());  // stays up until closed
    EXPECT_TRUE(ads.closeCard());
    EXPECT_FALSE(ads.card().visible);
    // The card went away inside closeCard, but its closed event is delivered here.
    advance(0.02);
    EXPECT_EQ(take(), Heard{"interstitial closed"});
}

TEST_F(HouseAdsTest, RewardedVideoFinishesAfterFiveSeconds) {
    ads.rewardedVideo().load("unit/2");
    advance(0.02);
    EXPECT_EQ(take(), Heard{"video loaded"});
    ads.rewardedVideo().show();
    EXPECT_TRUE(ads.card().visible);
    EXPECT_EQ(ads.card().kind, AdKind::Rewarded);
    EXPECT_FALSE(ads.placements().isReady("rewardedVideo"));  // one advert at a time
    advance(4.9);
    EXPECT_EQ(take(), (Heard{"video opened", "video started"}));
    EXPECT_NEAR(ads.card().secondsLeft, 0.1, 1e-4);
    // 4.9 + 0.1 reaches the five seconds, and the video ends without closeCard.
    advance(0.1);
    EXPECT_FALSE(ads.card().visible);
    EXPECT_EQ(take(), (Heard{"rewarded 1", "video closed"}));
    EXPECT_FALSE(ads.rewardedVideo().isLoaded());  // load again for the next one
    EXPECT_TRUE(ads.placements().isReady("rewardedVideo"));
}

TEST_F(HouseAdsTest, RewardedVideoClosedEarlyIsSkippedWithoutReward) {
    ads.rewardedVideo().load("unit/2");
    // Shown with no update after load: the advert is ready at once, and its loaded event is still
    // waiting, so it leads the list below.
    ads.rewardedVideo().show();
    advance(4.5);
    EXPECT_TRUE(ads.card().closable);  // a video may be closed at any time; it just pays nothing
    EXPECT_TRUE(ads.closeCard());
    advance(1);
    EXPECT_EQ(take(), (Heard{"video loaded", "video opened", "video started", "video closed"}));
}

TEST_F(HouseAdsTest, PlacementReportsFinishedOrSkipped) {
    // The rows run on the same services, so each must end with the card gone for the next to be
    // ready. closeAfter and runFor both count from the show; in the second row the card is closed
    // at 2 s and the clock runs on to 3 s.
    struct Case {
        const char* placement;
        double closeAfter;  // < 0: never closed
        const char* expected;
        double runFor;
    } cases[] = {
        {"rewardedVideo", -1, "placement Finished", 5.0},
        {"rewardedVideo", 2.0, "placement Skipped", 3.0},
        {"video", 1.0, "placement Finished", 1.0},  // interstitial-like: closed once allowed
    };
    for (auto& c : cases) {
        ASSERT_TRUE(ads.placements().isReady(c.placement)) << c.placement;
        ads.placements().show(c.placement, record());
        if (c.closeAfter >= 0) {
            advance(c.closeAfter);
            EXPECT_TRUE(ads.closeCard()) << c.placement;
            // In the "video" row this is advance(0): no time passes, but the update is still
            // needed to deliver the result.
            advance(c.runFor - c.closeAfter);
        } else {
            // At 4.99 s nothing may be reported yet; the last 0.01 s completes the video.
            advance(c.runFor - 0.01);
            EXPECT_TRUE(take().empty());
            advance(0.01);
        }
        EXPECT_EQ(take(), Heard{c.expected}) << c.placement << " closed after " << c.closeAfter;
        EXPECT_FALSE(ads.card().visible);
    }
}

TEST_F(HouseAdsTest, SwitchingModeDropsTheCardAndItsEvents) {
    ads.placements().show("rewardedVideo", record());
    advance(1);
    ads.setMode(AdServices::Mode::None);
    // Eleven seconds after the show the video would long have finished, so a placement callback
    // kept across the switch would be heard here.
    advance(10);
    EXPECT_FALSE(ads.card().visible);
    EXPECT_TRUE(take().empty());
}

}  // namespace
}  // namespace rc::test
