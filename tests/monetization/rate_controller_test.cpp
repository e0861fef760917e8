/*
 * Follows the rating prompt from the home button to one of its two endings: the store page for
 * five stars, or a comment form for fewer. The fixture builds the popup by hand, wires it into a
 * RateController and wakes it, and the tests then call the button handlers directly in the order a
 * player would press them. Both endings store "rate_us" as 1, which keeps the home button hidden,
 * whereas closing without rating brings it back.
 */
#include <gmock/gmock.h>

#include "game_state/menu_fixture.h"
#include "monetization/RateController.h"
#include "monetization/StoreLink.h"
#include "platform/prefs/preferences.h"
#include "platform/render/ui_image.h"
#include "platform/services/platform_info.h"

namespace rc::test {
namespace {

class RateControllerTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        camera();
        record();
    }
    RateController& controller() {
        homeButton = make("Rate us");
        popup = make("Popup", nullptr, false);
        dark = make("Dark", popup);
        light = make("Light", popup);
        rate = make("Rate", popup);
        rate->add<UIImage>();
        auto* rateButton = rate->add<UIButton>();
        // Both buttons start disabled, so a test that finds one enabled knows the controller did
        // it.
        rateButton->interactable = false;
        comment = make("Comment", popup, false);
        comment->add<UIImage>();
        comment->add<UIInputField>();
        submit = make("Submit", popup, false);
        submit->add<UIImage>();
        submit->add<UIButton>()->interactable = false;
        thanks = make("Thanks", popup, false);
        world->beginBuild();
        GameObject* o = make("Rating");
        auto* r = o->add<RateController>();
        r->btnRateInHome = homeButton;
        r->popupRate = popup;
        r->btRate = rateButton;
        r->dark = dark;
        r->light = light;
        // Dark and lit stars are paired by position, and the lit ones start hidden, so the rating
        // begins at zero.
        for (int i = 0; i < 5; ++i) {
            r->starDark.emplace_back(make("dark star", dark));
            r->starLight.emplace_back(make("lit star", light, false));
        }
        r->comment = comment;
        r->btSubmit = submit;
        r->thanks = thanks;
        world->endBuild();
        world->wake(*o);
        steps(1);
        return *r;
    }
    int litStars(RateController& r) {
        int n = 0;
        // activeSelf looks at the star's own flag, so the count does not depend on whether the
        // popup around it is open.
        for (auto& s : r.starLight) n += s->activeSelf() ? 1 : 0;
        return n;
    }
    GameObject *homeButton, *popup, *dark, *light, *rate, *comment, *submit, *thanks;
};

TEST_F(RateControllerTest, FiveStarsOpenTheStorePageAndRetireThePrompt) {
    RateController& r = controller();
    EXPECT_TRUE(homeButton->activeSelf());
    EXPECT_EQ(r.length, 5);
    r.BtOpenPopupRate();
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_FALSE(homeButton->activeSelf());
    EXPECT_TRUE(GameManager::instance->isRate);
    // Stars are numbered from 0, so 4 is the fifth and lights all five.
    r.BtnStar(4);
    EXPECT_EQ(litStars(r), 5);
    EXPECT_TRUE(r.btRate->interactable);
    r.BtRate();
    EXPECT_EQ(world->service<PlatformInfo>().lastOpenedLink(), "market://details?id=com.ragclash.game");
    EXPECT_EQ(world->prefs().getInt("rate_us", 0), 1);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FALSE(GameManager::instance->isRate);
    EXPECT_FALSE(homeButton->activeSelf()) << "retired for good";
}

TEST_F(RateControllerTest, FewerStarsLeadToACommentFormThatOnlyThanks) {
    RateController& r = controller();
    r.BtOpenPopupRate();
    r.BtnStar(3);
    EXPECT_EQ(litStars(r), 4);
    // Choosing a lower star has to put out those above it: the count goes from 4 down to 2.
    r.BtnStar(1);
    EXPECT_EQ(litStars(r), 2);
    r.BtRate();
    // Two stars must not open a link; the rating controls give way to the comment form instead.
    EXPECT_TRUE(world->service<PlatformInfo>().openedLinks().empty());
    EXPECT_FALSE(dark->activeSelf() || light->activeSelf() || rate->activeSelf());
    EXPECT_TRUE(comment->activeSelf() && submit->activeSelf());

    r.inputComment->setText("more swords");
    // The test calls CheckComment itself after each setText, and the submit button follows whether
    // the field holds text at that moment.
    r.CheckComment();
    EXPECT_TRUE(r.btnSubmit->interactable);
    r.inputComment->setText("");
    r.CheckComment();
    EXPECT_FALSE(r.btnSubmit->interactable) << "an empty comment cannot be sent";
    r.inputComment->setText("ok");
    r.CheckComment();
    r.BtSubmit();
    EXPECT_TRUE(thanks->activeSelf());
    EXPECT_FALSE(comment->activeSelf() || submit->activeSelf());
    // Sending a comment counts as having rated, which is why closing the popup afterwards does not
    // bring the home button back.
    EXPECT_EQ(world->prefs().getInt("rate_us", 0), 1);
    EXPECT_TRUE(popup->activeSelf()) << "open until closed";
    r.BtClose();
    EXPECT_FALSE(homeButton->activeSelf());
}

TEST_F(RateControllerTest, AnOpenPopupHoldsAPendingSceneChange) {
    RateController& r = controller();
    GameManager& gm = *GameManager::instance;
    // The countdown stays at 5 through four steps while the popup is open, then drops to 4 on the
    // first step after closing: it is paused, not reset.
    gm.TransitionTimerHome = 5;
    r.BtOpenPopupRate();
    steps(4);
    EXPECT_EQ(gm.TransitionTimerHome, 5);
    r.BtClose();
    EXPECT_TRUE(homeButton->activeSelf()) << "not rated yet: the button comes back";
    steps(1);
    EXPECT_EQ(gm.TransitionTimerHome, 4);
}

TEST_F(RateControllerTest, StoreLinkCarriesTheApplicationId) {
    // A different id from the game's own shows that the link is built from the argument.
    EXPECT_EQ(StoreLink::forApplication("org.example.fight"), "market://details?id=org.example.fight");
}

}  // namespace
}  // namespace rc::test
