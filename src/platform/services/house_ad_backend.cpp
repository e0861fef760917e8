/*
 * Shows one built-in text card at a time and decides from the clock when it may close and how it
 * ended. present starts a card and update refreshes its countdown; closeCard, abandonCard and a
 * video reaching its end go through finish, which hides the card and reports the result.
 */
#include "platform/services/house_ad_backend.h"

#include <algorithm>

namespace rc {

namespace {
const char* const kTips[] = {
    "Tip: let go of the stick to fire your weapon's power.",
    "Tip: your weapon shows its colour again when its power is ready.",
    "Tip: every round you finish may unlock a new accessory.",
    "Tip: switch on health bars in the options for longer fights.",
    "Tip: in survival, a video lets you continue your run.",
    "Tip: left-handed? Choose the left-handed layout in the options.",
};
constexpr size_t kTipCount = sizeof(kTips) / sizeof(kTips[0]);
}  // namespace

HouseAdBackend::HouseAdBackend(std::function<double()> clock) : clock_(std::move(clock)) {}

void HouseAdBackend::present(AdSlot, AdKind kind, std::function<void(ShowResult)> done) {
    // The refused caller hears Failed; the card on screen and its callback stay untouched.
    if (card_.visible) return done(ShowResult::Failed);  // one card at a time
    card_ = AdCard{true, kind, kTips[nextTip_++ % kTipCount], 0, false};
    shownAt_ = clock_();
    done_ = std::move(done);
    // Fills in secondsLeft and closable, so the card is right from its first frame.
    update();
}

void HouseAdBackend::update() {
    if (!card_.visible) return;
    // A little slack, so 250 frames of 0.02 s count as the 5 s they are meant to be.
    double elapsed = clock_() - shownAt_ + 1e-6;
    if (card_.kind == AdKind::Rewarded) {
        if (elapsed >= kVideoLength) return finish(ShowResult::Finished);
        card_.secondsLeft = static_cast<float>(kVideoLength - elapsed);
        card_.closable = true;  // closing early is allowed: it just pays nothing
    } else {
        card_.secondsLeft = static_cast<float>(std::max(0.0, kCloseAfter - elapsed));
        card_.closable = elapsed >= kCloseAfter;
    }
}

bool HouseAdBackend::closeCard() {
    // Brings the card up to date first: a video that has just run out ends here as Finished, and
    // the call returns false.
    update();
    if (!card_.visible || !card_.closable) return false;
    finish(card_.kind == AdKind::Rewarded ? ShowResult::Skipped : ShowResult::Finished);
    return true;
}

void HouseAdBackend::abandonCard() {
    if (card_.visible) finish(ShowResult::Failed);
}

void HouseAdBackend::finish(ShowResult result) {
    card_ = AdCard{};
    // Moved out, with the card already reset, so done may present the next card without its
    // callback being lost.
    auto done = std::move(done_);
    done_ = nullptr;
    if (done) done(result);
}

}  // namespace rc
