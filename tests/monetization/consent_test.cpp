#include <gmock/gmock.h>

#include <set>

#include "game_state/menu_fixture.h"
#include "monetization/ConsentCheck.h"
#include "platform/prefs/preferences.h"
#include "platform/services/platform_info.h"

namespace rc::test {
namespace {

class ConsentTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        camera();
        gdp = sprite("Gdp", nullptr, false);
        privacy = sprite("PrivacyButton", nullptr, false);
    }
    GameManager& start(const char* language) {
        EXPECT_TRUE(world->service<PlatformInfo>().overrideLanguage(language));
        GameManager& gm = record();
        world->setActiveSceneName("Menu");
        return gm;
    }
    void tap(const std::string& name) {
        GameObject* o = make(name);
        GameManager::instance->touched(*o);
        world->destroy(o);
    }
    GameObject *gdp = nullptr, *privacy = nullptr;
};

TEST_F(ConsentTest, TheListedLanguagesCountAsEuropean) {
    const std::set<std::string> european = {
        "French",   "Italian",   "Greek",     "Dutch",   "Danish",        "Finnish", "Bulgarian",  "Catalan",
        "Estonian", "German",    "Hungarian", "Latvian", "Lithuanian",    "Polish",  "Portuguese", "Romanian",
        "Slovak",   "Slovenian", "Spanish",   "Swedish", "SerboCroatian", "Czech"};
    ASSERT_EQ(european.size(), 22u);
    // Every language the platform knows, English, Icelandic and Norwegian among them.
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        const auto l = static_cast<SystemLanguage>(i);
        EXPECT_EQ(ConsentCheck::isEuropean(l), european.count(languageName(l)) == 1) << languageName(l);
    }
}

TEST_F(ConsentTest, AGermanDeviceIsAskedAtFirstStartAndGetsThePrivacyButtonAfterAnswering) {
    GameManager& gm = start("German");
    EXPECT_TRUE(gm.IsEuropean);
    EXPECT_TRUE(gdp->activeSelf());
    EXPECT_FALSE(gm.ActiveAd);
    steps(3);
    EXPECT_FALSE(privacy->activeSelf()) << "not before an answer";

    tap("AcceptGDPR");
    EXPECT_FALSE(gdp->activeSelf());
    EXPECT_TRUE(gm.ActiveAd);
    EXPECT_EQ(world->prefs().getInt("Eu", 0), 1);
    EXPECT_EQ(world->prefs().getInt("PersoAd", -1), 1);
    steps(1);
    EXPECT_FALSE(gm.ActiveAd);
    EXPECT_TRUE(privacy->activeSelf());
    EXPECT_EQ(gm.PrivacyButton.get(), privacy);

    tap("PrivacyButton");
    EXPECT_TRUE(logged("Privacy Police"));
    EXPECT_TRUE(gdp->activeSelf());
    tap("RefuseGDPR");
    EXPECT_EQ(world->prefs().getInt("PersoAd", -1), 0);
    EXPECT_EQ(world->prefs().getInt("Eu", 0), 1);
    EXPECT_FALSE(gdp->activeSelf());
}

TEST_F(ConsentTest, AnEnglishDeviceIsNeverAskedAndNeverGetsThePrivacyButton) {
    GameManager& gm = start("English");
    EXPECT_FALSE(gm.IsEuropean);
    EXPECT_FALSE(gdp->activeSelf());
    EXPECT_TRUE(gm.ActiveAd);
    steps(5);
    EXPECT_FALSE(privacy->activeSelf());
    EXPECT_FALSE(world->prefs().hasKey("Eu"));
}

TEST_F(ConsentTest, AnAnswerGivenBeforeIsNotAskedAgain) {
    world->prefs().setInt("Eu", 1);
    GameManager& gm = start("Italian");
    EXPECT_FALSE(gdp->activeSelf());
    EXPECT_TRUE(gm.ActiveAd);
    steps(1);
    EXPECT_TRUE(privacy->activeSelf());
    gm.CharCustomize = true;
    privacy->setActive(false);
    gm.PrivacyButton = nullptr;
    steps(2);
    EXPECT_FALSE(privacy->activeSelf()) << "only on the title screen";
}

}  // namespace
}  // namespace rc::test
