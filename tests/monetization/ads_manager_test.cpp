/*
 * Runs AdsManager against fake ad services to check when an interstitial appears, which service
 * supplies a video and when a reward is paid. A test states with ready() which ads exist, builds a
 * manager with controller(), then calls steps() so that pending results arrive before it looks at
 * them. Reward handlers are added to an event shared by all managers, so the fixture keeps their
 * tokens and removes them when the test ends. The last test works on an event of its own and needs
 * no manager.
 */
#include <gmock/gmock.h>

#include "game_state/menu_fixture.h"
#include "monetization/AdsManager.h"
#include "platform/services/ad_services.h"

namespace rc::test {
namespace {

using ::testing::Contains;
using ::testing::Not;

class AdsManagerTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        ads().setMode(AdServices::Mode::Fake);
        ready(true, false, false);
    }
    AdServices& ads() { return world->service<AdServices>(); }
    // Replaces the whole set of fake settings, so an ad kind passed as false is withdrawn even if
    // an earlier call offered it.
    void ready(bool interstitial, bool rewarded, bool second, ShowResult result = ShowResult::Finished) {
        FakeAdSettings s;
        s.interstitial = interstitial;
        s.rewarded = rewarded;
        s.second = second;
        s.result = result;
        ads().setFakeSettings(s);
    }
    AdsManager& controller(bool isTest = false, bool start = true) {
        GameObject* o = make("AdsManager");
        world->beginBuild();
        auto* a = o->add<AdsManager>();
        // The ids and the test flag are set before wake(), so the manager finds them in place when
        // it starts.
        a->isTest = isTest;
        a->INTERSTITITALID = "house/100";
        a->REWARDEDID = "house/200";
        a->gameId = "3001";
        world->endBuild();
        world->wake(*o);
        // With start false the first step is left to the caller, who can then look at the manager
        // before that step has run.
        if (start) steps(1);
        return *a;
    }
    void TearDown() override {
        // The event is static and outlives the fixture, while the handlers capture this. Leaving
        // one behind would let a later test call into a destroyed object.
        for (auto t : tokens_) AdsManager::RewardedAdCompleted.remove(t);
        tokens_.clear();
        MenuTest::TearDown();
    }
    // A reward subscriber counting what it hears, until the test ends.
    int rewards = 0;
    void listen() {
        tokens_.push_back(AdsManager::RewardedAdCompleted.add([this] { ++rewards; }));
    }
    std::vector<RewardedAdEvent::Token> tokens_;
};

// Two requests only count up; the third shows the ad, raises num and puts dem back to 0. Three
// more requests therefore bring num to 2.
TEST_F(AdsManagerTest, EveryThirdLimitedRequestShowsAnInterstitial) {
    AdsManager& a = controller();
    ASSERT_TRUE(a.interstitial()->isLoaded());
    a.ShowAdsLimitInterstitialAd();
    a.ShowAdsLimitInterstitialAd();
    EXPECT_EQ(a.num, 0);
    EXPECT_TRUE(a.interstitial()->isLoaded()) << "nothing shown yet";
    a.ShowAdsLimitInterstitialAd();
    EXPECT_EQ(a.num, 1);
    EXPECT_FALSE(a.interstitial()->isLoaded()) << "shown, so spent";
    EXPECT_EQ(a.dem, 0);
    steps(26);  // half a second later a fresh one is loaded
    EXPECT_TRUE(a.interstitial()->isLoaded());
    for (int i = 0; i < 3; ++i) a.ShowAdsLimitInterstitialAd();
    EXPECT_EQ(a.num, 2);
    auto lines = world->log().take();
    // A request is logged whether or not it shows anything, so two rounds of three give six lines.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](auto& l) {
                                return l.level == LogLevel::Error && l.text == "ShowAdsLimitInterstitialAd";
                            }),
              6);
}

TEST_F(AdsManagerTest, TestModeShowsNothingAndAlwaysHasAVideo) {
    // Everything is on offer, so the lack of a show can come only from the test flag and not from
    // a missing ad.
    ready(true, true, true);
    AdsManager& a = controller(true);
    listen();
    a.ShowInterstitialAd();
    EXPECT_EQ(a.num, 0);
    EXPECT_TRUE(a.interstitial()->isLoaded());
    EXPECT_TRUE(a.IsLoadedVideo());
    a.ShowRewardedAd();
    a.ShowAd();
    steps(3);
    EXPECT_EQ(rewards, 0);
    EXPECT_TRUE(ads().rewardedVideo().isLoaded()) << "not spent by a show";
}

TEST_F(AdsManagerTest, PrimaryVideoRewardsAndLoadsTheNextOne) {
    ready(false, true, false);
    AdsManager& a = controller();
    listen();
    EXPECT_TRUE(a.IsLoadedVideo());
    // isAdmob tells which service holds the video: true for the primary, false for the second one,
    // as the fallback test shows.
    EXPECT_TRUE(a.isAdmob);
    a.ShowRewardedAd();
    steps(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(ads().rewardedVideo().isLoaded()) << "requested again after the reward";
    EXPECT_THAT(logTexts(), Contains("HandleRewardBasedVideoClosed event received"));
}

struct FallbackCase {
    ShowResult result;
    int rewards;
    const char* line;
};

TEST_F(AdsManagerTest, TheSecondServiceStandsInAndOnlyAFinishedVideoPays) {
    for (const FallbackCase& c :
         {FallbackCase{ShowResult::Finished, 1, "Reward the player"},
          FallbackCase{ShowResult::Skipped, 0, "The player skipped the video - DO NOT REWARD!"},
          FallbackCase{ShowResult::Failed, 0, "Video failed to show"}}) {
        // The framework has already called SetUp once; calling it again here, with TearDown at the
        // end of the loop, gives each result its own start. The extra TearDown finds tokens_
        // empty.
        SetUp();
        ready(false, false, true, c.result);
        AdsManager& a = controller();
        // The fixture object is the same for all three cases, so the 1 counted for the finished
        // video would otherwise carry over into the skipped one.
        rewards = 0;
        listen();
        EXPECT_TRUE(a.IsLoadedVideo());
        EXPECT_FALSE(a.isAdmob);
        a.ShowRewardedAd();
        steps(1);
        EXPECT_EQ(rewards, c.rewards);
        EXPECT_THAT(logTexts(), Contains(c.line));
        TearDown();
    }
}

TEST_F(AdsManagerTest, NoVideoAnywhereMeansNoVideo) {
    ready(false, false, false);
    AdsManager& a = controller();
    EXPECT_FALSE(a.IsLoadedVideo());
    a.ShowRewardedAd();
    // The step gives a late result the chance to arrive before the log is searched.
    steps(1);
    EXPECT_THAT(logTexts(), Not(Contains("Reward the player")));
}

TEST_F(AdsManagerTest, ALaterControllerRemovesItselfAndLeavesTheServicesAlone) {
    AdsManager& first = controller();
    EXPECT_TRUE(ads().placements().isInitialized());
    EXPECT_EQ(ads().placements().gameId(), "3001");
    // A handle is kept instead of a reference because the second manager is about to go: the
    // handle turns false once that has happened, where a reference would dangle.
    Handle<AdsManager> second = &controller(false, false);
    EXPECT_TRUE(second);
    steps(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(AdsManager::adcontrol.get(), &first);
    ready(false, true, false);
    listen();
    first.ShowRewardedAd();
    steps(1);
    EXPECT_EQ(rewards, 1) << "the first controller still hears the video";
}

TEST_F(AdsManagerTest, RewardEventCallsSubscribersInOrderAndForgetsThoseWhoLeft) {
    RewardedAdEvent event;
    std::vector<int> heard;
    auto a = event.add([&] { heard.push_back(1); });
    auto b = event.add([&] { heard.push_back(2); });
    event.raise();
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    event.remove(a);
    event.remove(b);
    event.remove(0);  // the initial empty handler cannot be removed
    heard.clear();
    event.raise();
    EXPECT_TRUE(heard.empty());
    // The one handler left is the initial empty one, which token 0 did not remove.
    EXPECT_EQ(event.handlerCount(), 1u);
    // A handler that unsubscribes while the event is raised does not disturb the walk.
    RewardedAdEvent::Token self = 0;
    // The token exists only after add() returns, so the handler captures self by reference and
    // reads it when raised.
    self = event.add([&] {
        heard.push_back(3);
        event.remove(self);
    });
    event.add([&] { heard.push_back(4); });
    event.raise();
    event.raise();
    // The first raise gives 3 and 4, although the handler for 3 removes itself midway; the second
    // gives only 4.
    EXPECT_EQ(heard, (std::vector<int>{3, 4, 4}));
}

}  // namespace
}  // namespace rc::test
