/*
 * Drives adverts from JSON settings that say which slots have a fill and how a placement show
 * ends. Requests and shows only queue their events; the next advance delivers them, and the tests
 * compare the whole list in order. Two tests leave the scripted mode: one checks that None
 * overrides any settings, the other runs the Window mode inside a World, on its clock.
 */
#include <nlohmann/json.hpp>

#include "platform/core/world.h"
#include "platform/services/ads_fixture.h"

namespace rc::test {
namespace {

using nlohmann::json;

class FakeAdsTest : public AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        ads.setMode(AdServices::Mode::Fake);
    }
    // Settings that are refused fail with their message, while text that is not JSON makes
    // json::parse throw. Keys left out keep the values of earlier calls, so scripts in one test
    // build on each other.
    void script(const char* action) {
        std::string error;
        ASSERT_TRUE(ads.applyFakeSettings(json::parse(action), error)) << error;
    }
};

TEST_F(FakeAdsTest, NothingIsReadyUntilTheScriptSaysSo) {
    interstitial->load();
    ads.rewardedVideo().load("unit/2");
    EXPECT_FALSE(interstitial->isLoaded());
    EXPECT_FALSE(ads.rewardedVideo().isLoaded());
    EXPECT_FALSE(ads.placements().isReady("rewardedVideo"));
    advance(0.02);
    // The failures arrive in the order of the two load calls.
    EXPECT_EQ(take(), (Heard{"interstitial failed: No fill", "video failed: No fill"}));

    // A fill that arrives later is announced, as a late network answer would be.
    script(R"({"rewarded": true})");
    // The earlier load still stands, so the video counts as loaded as soon as the setting is
    // applied. Its event waits for the next advance.
    EXPECT_TRUE(ads.rewardedVideo().isLoaded());
    EXPECT_FALSE(interstitial->isLoaded());
    advance(0.02);
    EXPECT_EQ(take(), Heard{"video loaded"});
}

TEST_F(FakeAdsTest, ShowsCompleteAtTheEndOfTheFrame) {
    script(R"({"interstitial": true, "rewarded": true, "second": true, "result": "finished"})");
    interstitial->load();
    ads.rewardedVideo().load("unit/2");
    advance(0.02);
    // Throws away the two loaded events, so the checks below see only what the shows cause.
    take();
    interstitial->show();
    ads.rewardedVideo().show();
    EXPECT_TRUE(take().empty());  // nothing inside the call that caused it
    advance(0.02);
    // Both shows finish in one update, in call order, and the interstitial is closed before the
    // video opens.
    EXPECT_EQ(take(), (Heard{"interstitial opened", "interstitial closed", "video opened", "video started",
                             "rewarded 1", "video closed"}));
    EXPECT_FALSE(ads.card().visible);  // the fake draws nothing
}

TEST_F(FakeAdsTest, PlacementShowReportsTheScriptedResult) {
    // The result is accepted in lower case and with a capital.
    for (const char* result : {"finished", "skipped", "failed", "Finished"}) {
        script((std::string(R"({"second": true, "result": ")") + result + "\"}").c_str());
        ads.placements().show("rewardedVideo", record());
        advance(0.02);
        // Builds the enum's spelling from the script's: "skipped" gives 'S' followed by "kipped".
        // toupper returns an int, so the cast is needed to append a letter.
        std::string expected = std::string("placement ") + char(std::toupper(result[0])) + (result + 1);
        EXPECT_EQ(take(), Heard{expected});
    }
    script(R"({"second": false})");
    // Finished is left over from the last round of the loop. The show below still reports Failed,
    // because without a fill the scripted result is not used.
    EXPECT_EQ(ads.fakeSettings().result, ShowResult::Finished);  // left-out keys keep their value
    ads.placements().show("rewardedVideo", record());
    advance(0.02);
    EXPECT_EQ(take(), Heard{"placement Failed"});
}

TEST_F(FakeAdsTest, BadAdsActionsNameTheKey) {
    struct Case {
        const char* action;
        const char* error;
    } cases[] = {
        {R"({"rewarded": "yes"})", "ads.rewarded: expected true or false"},
        {R"({"result": "won"})", "ads.result: expected"},
        {R"({"banner": true})", "ads.banner: unknown key"},
        {R"([true])", "ads: expected an object"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(ads.applyFakeSettings(json::parse(c.action), error)) << c.action;
        // The expected text is only the start of the message for the "ads.result" row, so the list
        // of allowed words can change without touching this test.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    FakeAdSettings s = ads.fakeSettings();
    EXPECT_FALSE(s.interstitial || s.rewarded || s.second);  // a bad action changes nothing
}

TEST_F(AdsTest, NoAdsNeverHasAnythingToShow) {
    ads.setMode(AdServices::Mode::None);
    std::string error;
    // The settings are accepted in this mode too, and they would fill every slot in Fake mode.
    // That makes the checks below about the mode and not about missing settings.
    ASSERT_TRUE(ads.applyFakeSettings(
        json::parse(R"({"interstitial": true, "rewarded": true, "second": true})"), error));
    interstitial->load();
    ads.rewardedVideo().load("unit/2");
    EXPECT_FALSE(interstitial->isLoaded());
    EXPECT_FALSE(ads.rewardedVideo().isLoaded());
    EXPECT_FALSE(ads.placements().isReady("rewardedVideo"));
    interstitial->show();
    ads.rewardedVideo().show();
    ads.placements().show("rewardedVideo", record());
    advance(0.02);
    // Showing an advert that is not loaded is silent, so the first two shows add nothing. A
    // placement show always owes its caller an answer and reports Failed.
    EXPECT_EQ(take(), (Heard{"interstitial failed: No fill", "video failed: No fill", "placement Failed"}));
}

TEST(AdServicesInWorld, EventsArriveAtFrameEndOnWorldTime) {
    World world;
    auto& ads = world.service<AdServices>();
    ads.setMode(AdServices::Mode::Window);
    std::vector<ShowResult> results;
    ads.placements().show("rewardedVideo", [&](ShowResult r) { results.push_back(r); });
    auto shownFrame = [&] {
        world.frame(0.02f);
        // Without this the card would count as unseen and be dropped before its five seconds are
        // over.
        ads.cardDrawn();  // as the window's drawing does
    };
    // 249 * 0.02 = 4.98 s, so the result is not due until the 250th frame.
    for (int i = 0; i < 249; ++i) shownFrame();
    EXPECT_TRUE(results.empty());
    shownFrame();  // 5 s of frames
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
}

}  // namespace
}  // namespace rc::test
