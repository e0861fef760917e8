// The real game in a real window, played with synthetic SDL mouse and key events: the keyboard on the
// one-player duel's only pad, and a survival run lost, continued after the house rewarded video, and
// replayed. Runs under xvfb-run from plays_through_window.sh.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "app/driver.h"
#include "app/platform_glue.h"
#include "combat/skinad.h"
#include "fighters/LeftJoystick.h"
#include "fighters/RightJoystick.h"
#include "game_state/GameManager.h"
#include "match/barre.h"
#include "match/survival_run.h"
#include "monetization/AdsManager.h"
#include "platform/input/stick_pad.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/render/screenshot.h"
#include "platform/services/ad_card_layout.h"
#include "platform/services/ad_services.h"
#include "platform/services/house_ad_backend.h"
#include "survival/SurvivorMapGeneration.h"

namespace rc {
namespace {

// A game session in a window, and the clicks and keys a player gives it.
struct WindowPlayer {
    Session s;
    WindowOptions opts;
    std::string prefs;

    WindowPlayer() {
        // The process id keeps test processes running at the same time from sharing one
        // preferences file.
        prefs = (std::filesystem::temp_directory_path() / ("rc_play_" + std::to_string(getpid()) + ".json"))
                    .string();
        s.options.scene = "Menu";
        s.options.lang = "English";
        s.options.prefs = prefs;
        opts.width = 1280;
        opts.height = 720;
    }
    // Tests in one process build the same path, so the file is removed lest one test's preferences
    // reach the next.
    ~WindowPlayer() { std::filesystem::remove(prefs); }

    World& world() { return *s.world; }
    AdServices& ads() { return s.world->service<AdServices>(); }

    // Called from beforeFrame while runWindow is already running on these options, so the frame
    // given should still lie ahead.
    void push(int frame, WindowEvent::Kind kind, Vec2 at = {}, int scancode = 0) {
        opts.events.push_back({frame, kind, at, 0, scancode});
    }
    // Press and release come on separate later frames: a click asked for at frame 30 goes down at
    // 31 and up at 33.
    void click(int frame, Vec2 at) {
        push(frame + 1, WindowEvent::Kind::MouseDown, at);
        push(frame + 3, WindowEvent::Kind::MouseUp, at);
    }
    // The object's position is taken now, not when the press happens, so it should be standing
    // still by then.
    void click(int frame, const char* name) { click(frame, screenOf(world().find(name))); }
    // A missing object or one without a tap point gives (-1, -1), a point outside the window, so
    // the script goes on and the checks after the run report the failure.
    Vec2 screenOf(GameObject* o) {
        std::string error;
        auto p = o ? tapScreenPoint(world(), *o, error) : std::nullopt;
        return p.value_or(Vec2{-1, -1});
    }
    // An interstitial is closed by its cross as soon as it can be; true while a card is up.
    bool closeInterstitial(int frame) {
        const AdCard& card = ads().card();
        // closing_ allows one click per card: the press lands a frame later, and without the flag
        // each frame until the card went away would queue another.
        if (card.visible && card.kind == AdKind::Interstitial && card.closable && !closing_) {
            click(frame, adCardLayout({opts.width * 1.0f, opts.height * 1.0f}).close.center());
            closing_ = true;
        }
        // Rearmed once the card is gone, so that the next interstitial gets its own click.
        if (!card.visible) closing_ = false;
        // A rewarded card counts here too, though it is never clicked: the callers' steps stand
        // still until the video is over.
        return card.visible;
    }

  private:
    bool closing_ = false;
};

// Only the variable's presence counts; even an empty value lets the window tests run.
bool needsDisplay() { return std::getenv("RC_WINDOW_TEST") == nullptr; }

// The pad a one-player duel shows, and the direction its stick gives the fighter.
struct OnlyPad {
    int shown = 0;
    Vec3 direction;
};
// Counts the enabled pads and keeps the direction of the last one read, so the direction can be
// relied on only when shown is 1, which the test checks for each key.
OnlyPad onlyPad(World& w) {
    OnlyPad pad;
    for (StickPad* p : w.findAll<StickPad>(false)) {
        if (!p->isActiveAndEnabled()) continue;
        ++pad.shown;
        if (auto* l = p->getComponent<LeftJoystick>()) pad.direction = l->GetInputDirection();
        if (auto* r = p->getComponent<RightJoystick>()) pad.direction = r->GetInputDirection();
    }
    return pad;
}

TEST(WindowPlay, InOnePlayerModeWASDAndTheArrowsSteerTheOnlyPad) {
    if (needsDisplay()) GTEST_SKIP() << "needs a display: run tests/window/plays_through_window.sh";
    WindowPlayer p;
    ASSERT_EQ(startSession(p.s), std::nullopt);
    // 3600 frames, a minute at 60 a second: a limit for a script that gets stuck.
    p.opts.maxFrames = 60 * 60;
    // At most one 60 Hz frame of game time per frame: on a loaded machine slow frames would otherwise
    // play the duel on to its round end while the keys are still being tried.
    p.opts.maxFrameSeconds = 1.0f / 60;

    struct Case {
        SDL_Scancode key;
        // The direction the key should give, as a unit vector that is multiplied with the stick's
        // output below.
        Vec2 sign;
    };
    const std::vector<Case> cases{
        {SDL_SCANCODE_W, {0, 1}},     {SDL_SCANCODE_A, {-1, 0}},    {SDL_SCANCODE_S, {0, -1}},
        {SDL_SCANCODE_D, {1, 0}},     {SDL_SCANCODE_UP, {0, 1}},    {SDL_SCANCODE_LEFT, {-1, 0}},
        {SDL_SCANCODE_DOWN, {0, -1}}, {SDL_SCANCODE_RIGHT, {1, 0}},
    };
    struct Seen {
        int pads = 0;
        // released starts far from zero, so a key whose release was never sampled fails the check
        // instead of passing by default.
        Vec3 held, released{9, 9, 0};
    };
    std::vector<Seen> seen(cases.size());
    enum class Step { Title, Customise, Fight, Keys, Done } step = Step::Title;
    int waitUntil = 30, fightFrom = 0;
    using K = WindowEvent::Kind;
    // Runs before each frame as a small state machine: each step waits for its screen, queues
    // input and hands over to the next. Returning true carries on, false ends the run. It writes
    // to the locals by reference, and they are read once runWindow has returned.
    p.opts.beforeFrame = [&](World& w, int frame) {
        // While a card is up no step runs, so no click is aimed at something behind it.
        if (p.closeInterstitial(frame) || frame < waitUntil) return true;
        GameManager* gm = GameManager::instance.get();
        switch (step) {
            case Step::Title:
                if (w.activeScene() == "Menu" && gm && !gm->CharCustomize) {
                    p.click(frame, p.screenOf(w.findWithTag("Player1")));
                    step = Step::Customise;
                    waitUntil = frame + 30;
                }
                break;
            case Step::Customise:
                if (gm && gm->CharCustomize) {
                    p.click(frame, "Go");
                    step = Step::Fight;
                }
                // Set whether or not Go was clicked: the screen is looked at again only every 30
                // frames, and after the click the duel has time to load.
                waitUntil = frame + 30;
                break;
            case Step::Fight:
                if (w.activeScene() != "duel") break;
                // Each key held for 20 frames, then let go for 20.
                fightFrom = frame + 30;
                // All the keys are queued at once, 40 frames apart: with fightFrom at 500, W goes
                // down at 500 and up at 520, A goes down at 540, and the eighth key is let go at
                // 800.
                for (size_t i = 0; i < cases.size(); ++i) {
                    const int at = fightFrom + static_cast<int>(i) * 40;
                    p.push(at, K::KeyDown, {}, cases[i].key);
                    p.push(at + 20, K::KeyUp, {}, cases[i].key);
                }
                step = Step::Keys;
                break;
            case Step::Keys: {
                // Before fightFrom the difference is negative: -29 / 40 is 0 and -29 % 40 is -29,
                // so the index stays valid and neither sampling phase matches.
                const int i = (frame - fightFrom) / 40, phase = (frame - fightFrom) % 40;
                if (i >= static_cast<int>(cases.size())) {
                    step = Step::Done;
                    return false;
                }
                OnlyPad pad = onlyPad(w);
                Seen& s = seen[static_cast<size_t>(i)];
                // 15 frames into the hold, 5 before the key is let go, so the stick has had time
                // to follow.
                if (phase == 15) {
                    s.pads = pad.shown;
                    s.held = pad.direction;
                }
                // 18 frames after the release and 2 before the next key goes down.
                if (phase == 38) s.released = pad.direction;
                break;
            }
            case Step::Done:
                return false;
        }
        return true;
    };
    ASSERT_EQ(runWindow(p.world(), p.opts), 0);
    // Done is set only after the last key's slot, so a run that stopped earlier fails here and not
    // on half-filled samples.
    ASSERT_EQ(step, Step::Done);
    for (size_t i = 0; i < cases.size(); ++i) {
        const char* name = SDL_GetScancodeName(cases[i].key);
        const Seen& s = seen[i];
        EXPECT_EQ(s.pads, 1) << name;
        // The dot product is the push along the expected direction: for A, with sign (-1, 0), a
        // held x of -0.5 gives 0.5 and passes. Drift on the other axis is not counted.
        EXPECT_GT(s.held.x * cases[i].sign.x + s.held.y * cases[i].sign.y, 0.2f)
            << name << " held: (" << s.held.x << ", " << s.held.y << ")";
        EXPECT_NEAR(s.released.length(), 0, 1e-4f) << name << " let go";
    }
}

// The run's own bar: the first live survival bar.
barre* survivalBar(World& w) {
    // Null when no such bar exists, as in the menu, so the steps that can run before the duel test
    // for it.
    for (barre* b : w.findAll<barre>(false, false))
        if (!b->SurvivalModeOff) return b;
    return nullptr;
}

// The first part with a rigid body answers for all of them; with no such part the result is false.
bool fightersFrozen(World& w) {
    for (skinad* part : w.findAll<skinad>(false, false))
        if (auto* rb = part->getComponent<Rigidbody2D>())
            return rb->constraints == RigidbodyConstraints2D::FreezeAll;
    return false;
}

// Pictures to look at, when RC_WINDOW_SHOTS names a folder: the software renderer draws the same frame.
void shot(World& w, const char* name) {
    const char* dir = std::getenv("RC_WINDOW_SHOTS");
    if (!dir) return;
    std::string error;
    // A picture that cannot be written marks the test as failed but lets the play-through go on.
    if (!renderScreenshot(w, 1280, 720, (std::filesystem::path(dir) / name).string(), error))
        ADD_FAILURE() << error;
}

TEST(WindowPlay, ASurvivalRunIsLostContinuedAfterTheRewardedVideoAndReplayed) {
    if (needsDisplay()) GTEST_SKIP() << "needs a display: run tests/window/plays_through_window.sh";
    WindowPlayer p;
    ASSERT_EQ(startSession(p.s), std::nullopt);
    p.opts.maxFrames = 60 * 60 * 4;
    // A count rather than a flag, so that a reward paid twice for one video fails the check for
    // exactly 1.
    int rewards = 0;
    auto token = AdsManager::RewardedAdCompleted.add([&] { ++rewards; });

    enum class Step { Title, Customise, Fight, Lost, Video, Resumed, LostAgain, Replayed, Done };
    Step step = Step::Title;
    int waitUntil = 30, videoFrames = 0, framesAtEnd = 0;
    constexpr float kStartScore = 7;
    bool scored = false;
    float score = -1;
    struct {
        bool offered = false;
        int continuesLeft = -1;
        std::string text;
    } firstEnd, secondEnd;
    // The starting values are the opposite of what a resumed run should show, so if the snapshot
    // is never taken the checks fail.
    struct {
        float hp = 0;
        bool stopped = true, frozen = true, endScreen = true;
        float score = -1;
        std::string text = "?";
    } resumed;
    float replayScore = -1;
    int replayContinues = -1;
    p.opts.beforeFrame = [&](World& w, int frame) {
        const AdCard& card = p.ads().card();
        // Counted before the early return below, which is taken on every frame with a card up;
        // after it the count would stay 0. The check at the end asks for 30 frames per second of
        // video, half the usual rate, to allow for a slow machine.
        if (card.visible && card.kind == AdKind::Rewarded) {
            ++videoFrames;
            if (videoFrames == 120) shot(w, "2_rewarded_card.png");
        }
        if (p.closeInterstitial(frame) || frame < waitUntil) return true;
        GameManager* gm = GameManager::instance.get();
        barre* bar = survivalBar(w);
        // The replay button stands for the whole end screen: it is up when the object can be
        // found.
        auto endScreenUp = [&] { return w.find("Replay Survival") != nullptr; };
        switch (step) {
            case Step::Title:
                if (w.activeScene() == "Menu" && gm && !gm->CharCustomize) {
                    p.click(frame, "Fight");
                    step = Step::Customise;
                    waitUntil = frame + 30;
                }
                break;
            case Step::Customise:
                if (gm && gm->CharCustomize) {
                    p.click(frame, "Go");
                    step = Step::Fight;
                }
                waitUntil = frame + 30;
                break;
            case Step::Fight:
                if (w.activeScene() != "duel" || !bar) break;
                // Kills are left to chance here, so the run starts with a score of its own to keep.
                if (!scored) bar->TimeRecord += kStartScore;
                // This step runs on every frame until the run is lost, so without the flag the 7
                // points would be added again each time.
                scored = true;
                // Nobody steers: the opponents overrun the fighter.
                if (!bar->STOP || !endScreenUp()) break;
                step = Step::Lost;
                waitUntil = frame + 30;  // a moment to read the end screen
                break;
            case Step::Lost:
                // Kept from before the video, to compare with the resumed run and with the replay.
                score = bar->TimeRecord;
                firstEnd = {w.find("Watch Video") != nullptr,
                            bar->survivalSystem ? bar->survivalSystem->NumberReset : -1,
                            survival_run::label(w, "Text Score")->text};
                shot(w, "1_end_screen.png");
                p.click(frame, "Watch Video");
                step = Step::Video;
                break;
            case Step::Video:
                // Reached only with no card on screen, so framesAtEnd is the first such frame seen
                // after the reward was paid.
                if (rewards == 0) break;
                framesAtEnd = frame;
                step = Step::Resumed;
                break;
            case Step::Resumed:
                // Two frames let the game restore the run, yet are few enough that the opponents
                // have hardly touched the fighter: the bar must still read exactly 1.
                if (frame == framesAtEnd + 2)
                    resumed = {bar->Hp,       bar->STOP,       fightersFrozen(w),
                               endScreenUp(), bar->TimeRecord, survival_run::label(w, "Text Score")->text};
                // A second later at 60 frames a second, for the picture; from here the fighter is
                // left to lose again.
                if (frame == framesAtEnd + 60) {
                    shot(w, "3_resumed_run.png");
                    step = Step::LostAgain;
                }
                break;
            case Step::LostAgain:
                if (!bar->STOP || !endScreenUp()) break;
                secondEnd = {w.find("Watch Video") != nullptr, bar->survivalSystem->NumberReset,
                             survival_run::label(w, "Text Score")->text};
                shot(w, "4_second_end.png");
                // The press comes at frame + 31 and the release at frame + 33, which leaves the
                // new run 87 frames to start before the next step reads it.
                p.click(frame + 30, "Replay Survival");
                step = Step::Replayed;
                waitUntil = frame + 120;
                break;
            case Step::Replayed:
                // The 7 points were added in the Fight step only, so the replayed run starts
                // without them and should read below the first score.
                replayScore = bar ? bar->TimeRecord : -1;
                replayContinues = bar && bar->survivalSystem ? bar->survivalSystem->NumberReset : -1;
                shot(w, "5_replayed.png");
                step = Step::Done;
                break;
            case Step::Done:
                return false;
        }
        return true;
    };
    ASSERT_EQ(runWindow(p.world(), p.opts), 0);
    AdsManager::RewardedAdCompleted.remove(token);

    // The number is the place in the enum, counted from 0: a 4 means the script was still waiting
    // for the video's reward.
    ASSERT_EQ(step, Step::Done) << "the play-through stopped at step " << static_cast<int>(step);
    EXPECT_TRUE(firstEnd.offered) << "a video is ready and a continue is left";
    // rfind from position 0 can match only at the start, so this tests the prefix and leaves the
    // number free.
    EXPECT_EQ(firstEnd.text.rfind("Score : ", 0), 0u) << firstEnd.text;
    EXPECT_EQ(firstEnd.continuesLeft, 0) << "offering the video spends the continue";
    EXPECT_EQ(rewards, 1);
    // 5 s of video at about 60 frames a second; the card was not closed early.
    EXPECT_GE(videoFrames, static_cast<int>(HouseAdBackend::kVideoLength * 30));
    EXPECT_EQ(resumed.hp, 1.0f) << "the bar is full again";
    EXPECT_FALSE(resumed.stopped);
    EXPECT_FALSE(resumed.frozen) << "the bodies move again";
    EXPECT_FALSE(resumed.endScreen);
    EXPECT_EQ(resumed.text, "");
    EXPECT_GE(score, kStartScore);
    // Not an equality, since the run is live again for two frames before the snapshot and may have
    // gained score.
    EXPECT_GE(resumed.score, score) << "the score is kept";
    EXPECT_FALSE(secondEnd.offered) << "one continue per run";
    EXPECT_EQ(secondEnd.text.rfind("Score : ", 0), 0u) << secondEnd.text;
    EXPECT_LT(replayScore, score) << "a fresh run";
    EXPECT_EQ(replayContinues, 1) << "with its own continue";
}

}  // namespace
}  // namespace rc
