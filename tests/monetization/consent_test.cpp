/*
 * Checks who is asked for consent, how the card is worded and what an answer changes. The fixture
 * provides a hidden card and a hidden privacy button; start() picks the device language and brings
 * up the game manager, which decides whether to show the card, and tap() passes it a touch on a
 * named object. Answers are read back from the preferences: "Eu" is 1 once the question has been
 * answered, and "PersoAd" is 1 for acceptance or 0 for refusal.
 */
#include <gmock/gmock.h>

#include <set>

#include "game_state/menu_fixture.h"
#include "monetization/ConsentCheck.h"
#include "monetization/consent_texts.h"
#include "platform/prefs/preferences.h"
#include "platform/render/text_label.h"
#include "platform/services/platform_info.h"

namespace rc::test {
namespace {

class ConsentTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        camera();
        // Both objects start hidden, so if one is visible later, the game has shown it.
        gdp = sprite("Gdp", nullptr, false);
        privacy = sprite("PrivacyButton", nullptr, false);
    }
    GameManager& start(const char* language) {
        // The language has to be set before record(), because the new game manager reads it to
        // decide whether to ask.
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
    // A set drops duplicates silently, so a name typed twice would shorten the list unnoticed
    // without this count.
    ASSERT_EQ(european.size(), 22u);
    // Every language the platform knows, English, Icelandic and Norwegian among them.
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        const auto l = static_cast<SystemLanguage>(i);
        EXPECT_EQ(ConsentCheck::isEuropean(l), european.count(languageName(l)) == 1) << languageName(l);
    }
}

// Every language that is asked gets the card in its own words, each label no wider than the English.
TEST_F(ConsentTest, EveryAskedLanguageHasItsOwnWordsThatFitTheCard) {
    // The four arrays run in parallel: position k is the same label in each. A slash means that
    // the label sits inside a button under the card.
    const char* paths[] = {"Gdp Title", "Gdp Text", "RefuseGDPR/Label", "AcceptGDPR/Label"};
    const int designed[] = {64, 34, 40, 40};
    const ConsentTexts& en = consentTexts(SystemLanguage::English);
    const std::string english[] = {en.title, en.body, en.refuse, en.accept};
    auto widest = [](const std::string& text) {  // in characters
        size_t best = 0, line = 0;
        for (unsigned char c : text) {
            if (c == '\n')
                line = 0;
            else if ((c & 0xC0) != 0x80)
                best = std::max(best, ++line);
        }
        return best;
    };
    std::vector<TextLabel*> labels;
    for (const char* p : paths) {
        GameObject* parent = gdp;
        std::string path = p;
        if (size_t slash = path.find('/'); slash != std::string::npos) {
            parent = world->createObject(path.substr(0, slash), gdp);
            path = path.substr(slash + 1);
        }
        labels.push_back(world->createObject(path, parent)->add<TextLabel>());
    }
    int asked = 0;
    for (int i = 0; i <= static_cast<int>(SystemLanguage::Unknown); ++i) {
        auto language = static_cast<SystemLanguage>(i);
        if (!ConsentCheck::isEuropean(language)) continue;
        ++asked;
        for (size_t k = 0; k < 4; ++k) {  // a fresh card, as the scene has it
            labels[k]->text = english[k];
            labels[k]->fontSize = designed[k];
        }
        applyConsentTexts(*world, language);
        applyConsentTexts(*world, language);  // shown again: no further shrinking
        for (size_t k = 0; k < 4; ++k) {
            const TextLabel& l = *labels[k];
            EXPECT_NE(l.text, english[k]) << languageName(language) << " " << paths[k];
            // Width is estimated as characters times font size, with room for three more
            // characters than the English. If the English line has 20 characters at size 40, the
            // limit is 920: 27 characters fit at size 34 (918) but not at 35 (945).
            EXPECT_LE(widest(l.text) * static_cast<size_t>(l.fontSize),
                      (widest(english[k]) + 3) * static_cast<size_t>(designed[k]))
                << languageName(language) << " " << paths[k];
            // Shrinking has a floor of two thirds in whole numbers: 42 for size 64, 22 for 34 and
            // 26 for 40.
            EXPECT_GE(l.fontSize, designed[k] * 2 / 3) << languageName(language) << " " << paths[k];
        }
    }
    // Without this count the test would also pass if no language had been asked at all.
    EXPECT_EQ(asked, 22);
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
    // The default of -1 tells a missing entry from a stored refusal, which is 0.
    EXPECT_EQ(world->prefs().getInt("PersoAd", -1), 1);
    // ActiveAd is up right after the answer and down one step later, by which time the privacy
    // button is visible, so the values before and after the step both matter.
    steps(1);
    EXPECT_FALSE(gm.ActiveAd);
    EXPECT_TRUE(privacy->activeSelf());
    EXPECT_EQ(gm.PrivacyButton.get(), privacy);

    tap("PrivacyButton");
    EXPECT_TRUE(logged("Privacy Police"));
    EXPECT_TRUE(gdp->activeSelf());
    // A later answer replaces the earlier one: PersoAd falls from 1 to 0, while Eu stays at 1.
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
    // The stored answer must be there before start(), since the card is decided while the game
    // manager comes up.
    world->prefs().setInt("Eu", 1);
    GameManager& gm = start("Italian");
    EXPECT_FALSE(gdp->activeSelf());
    EXPECT_TRUE(gm.ActiveAd);
    steps(1);
    EXPECT_TRUE(privacy->activeSelf());
    // The button is hidden and its handle cleared, so the game is back to where it would normally
    // look for it; CharCustomize alone has to keep it from coming back.
    gm.CharCustomize = true;
    privacy->setActive(false);
    gm.PrivacyButton = nullptr;
    steps(2);
    EXPECT_FALSE(privacy->activeSelf()) << "only on the title screen";
}

}  // namespace
}  // namespace rc::test
