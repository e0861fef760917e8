// A player's way through the real game in a real window, by synthetic mouse and key events: three
// "Go"s each bring up a house advert that is closed by its cross, and a rewarded video plays to the end.
// Runs under xvfb-run from touch_reaches_behaviour.sh.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "app/driver.h"
#include "app/platform_glue.h"
#include "game_state/GameManager.h"
#include "monetization/AdsManager.h"
#include "platform/services/ad_card_layout.h"
#include "platform/services/ad_services.h"

namespace rc {
namespace {

// Plays through the menu, the fight and the adverts as a small state machine that runs before each
// frame. Each state looks at the world, queues mouse or key events a few frames ahead and sets
// waitUntil to let them take effect. Cards are watched separately from the walk, so their
// appearing and closing is counted even while it waits. After three rounds it starts a rewarded
// video and ends once that card has gone.
TEST(WindowLoop, ThreeGosShowHouseAdvertsThatCloseAndARewardedVideoFinishes) {
    if (!std::getenv("RC_WINDOW_TEST"))
        GTEST_SKIP() << "needs a display: run tests/window/touch_reaches_behaviour.sh";
    // The process id keeps runs side by side from sharing a preferences file.
    const std::string prefs =
        (std::filesystem::temp_directory_path() / ("rc_playthrough_" + std::to_string(getpid()) + ".json"))
            .string();
    Session s;
    s.options.scene = "Menu";
    s.options.lang = "English";
    s.options.prefs = prefs;
    ASSERT_EQ(startSession(s), std::nullopt);
    World& world = *s.world;
    AdServices& ads = world.service<AdServices>();
    ASSERT_EQ(ads.mode(), AdServices::Mode::Window);
    int rewards = 0;
    auto token = AdsManager::RewardedAdCompleted.add([&] { ++rewards; });

    WindowOptions opts;
    opts.width = 1280;
    opts.height = 720;
    // A walk that gets stuck stops after 3600 frames and then fails the checks at the end instead
    // of hanging.
    opts.maxFrames = 60 * 60;
    using K = WindowEvent::Kind;
    auto click = [&](int frame, Vec2 at) {
        // Events are added while the loop is running, always for a later frame. The button stays
        // down for two frames, so the press and the release are seen apart.
        opts.events.push_back({frame + 1, K::MouseDown, at});
        opts.events.push_back({frame + 3, K::MouseUp, at});
    };
    auto key = [&](int frame, int scancode) {
        opts.events.push_back({frame + 1, K::KeyDown, {}, 0, scancode});
        opts.events.push_back({frame + 3, K::KeyUp, {}, 0, scancode});
    };
    auto screenOf = [&](GameObject* o) {
        std::string error;
        auto p = o ? tapScreenPoint(world, *o, error) : std::nullopt;
        // A missing object gives a point outside the window, so the click hits nothing and the
        // walk stalls until the frame limit.
        return p.value_or(Vec2{-1, -1});
    };

    enum class Step { Title, Customise, Fight, Video, Done } step = Step::Title;
    int gos = 0, cardsAfterGo = 0, closedByCross = 0, waitUntil = 30;
    bool cardUp = false, videoSeen = false;
    opts.beforeFrame = [&](World& w, int frame) {
        const AdCard& card = ads.card();
        // Counts a card only on the frame it appears, by comparing with cardUp from the frame
        // before. These counts must come before the waitUntil return, or changes during a wait
        // would be missed.
        if (card.visible && !cardUp && step == Step::Fight) ++cardsAfterGo;
        if (card.visible && card.kind == AdKind::Rewarded) videoSeen = true;
        // The rewarded card is left out because nobody clicks it away.
        if (!card.visible && cardUp && step != Step::Video) ++closedByCross;
        cardUp = card.visible;
        if (frame < waitUntil) return true;
        if (card.visible) {
            // While a card is up the walk stands still. Only a closable interstitial is clicked; a
            // rewarded video is left to run.
            if (card.kind == AdKind::Interstitial && card.closable) {
                click(frame, adCardLayout({1280, 720}).close.center());
                waitUntil = frame + 10;
            }
            return true;
        }
        GameManager* gm = GameManager::instance.get();
        switch (step) {
            case Step::Title:
                if (w.activeScene() == "Menu" && gm && !gm->CharCustomize) {
                    click(frame, screenOf(w.findWithTag("Player1")));
                    step = Step::Customise;
                    waitUntil = frame + 30;
                }
                break;
            case Step::Customise:
                if (gm && gm->CharCustomize) {
                    click(frame, screenOf(w.find("Go")));
                    ++gos;
                    // Set together with the click, so the card that follows already counts as one
                    // after a Go.
                    step = Step::Fight;
                    waitUntil = frame + 30;
                } else {
                    waitUntil = frame + 10;
                }
                break;
            case Step::Fight:
                if (w.activeScene() != "duel") break;
                if (gos < 3) {
                    // Pressed on frame + 61 and released on frame + 63; the wait of 120 leaves
                    // time for the scene to change.
                    key(frame + 60, SDL_SCANCODE_ESCAPE);  // home, after a moment of fighting
                    step = Step::Title;
                    waitUntil = frame + 120;
                } else if (AdsManager* m = AdsManager::adcontrol.get(); m && m->IsLoadedVideo()) {
                    m->ShowRewardedAd();
                    step = Step::Video;
                }
                break;
            case Step::Video:
                // A visible card returns earlier, so this is reached only after the video's card
                // has gone.
                if (videoSeen) step = Step::Done;
                break;
            case Step::Done:
                return false;
        }
        return true;
    };
    ASSERT_EQ(runWindow(world, opts), 0);
    // The handler refers to the local rewards, so it must be removed before that variable goes out
    // of scope.
    AdsManager::RewardedAdCompleted.remove(token);
    std::filesystem::remove(prefs);

    EXPECT_EQ(gos, 3);
    EXPECT_EQ(cardsAfterGo, 3) << "each Go brings up a house advert";
    EXPECT_GE(closedByCross, 3) << "and each is closed by its cross";
    EXPECT_TRUE(videoSeen);
    EXPECT_EQ(rewards, 1) << "the video played to the end and paid";
    EXPECT_EQ(step, Step::Done);
}

}  // namespace
}  // namespace rc
