/*
 * Drives the reusable rewarded video: load() sets the request, update() announces a ready slot
 * once per load, and show() clears the request and presents the video. Events are queued through
 * the ad services and refer to this object directly, so it must outlive them.
 */
#include "platform/services/rewarded_video_ad.h"

#include "platform/services/ad_services.h"

namespace rc {

namespace {
// Holds a reference, so the handler set when the event runs is the one called.
std::function<void()> fire(const std::function<void()>& handler) {
    return [&handler] {
        if (handler) handler();
    };
}
}  // namespace

void RewardedVideoAd::load(const std::string& adUnitId) {
    adUnitId_ = adUnitId;
    requested_ = true;
    announced_ = false;
    if (isLoaded()) return update();
    services_.post([this] {
        if (events.failedToLoad) events.failedToLoad("No fill");
    });
}

bool RewardedVideoAd::isLoaded() const { return requested_ && services_.ready(AdSlot::RewardedVideo); }

void RewardedVideoAd::update() {
    if (announced_ || !isLoaded()) return;
    announced_ = true;
    services_.post(fire(events.loaded));
}

void RewardedVideoAd::show() {
    if (!isLoaded()) return;
    requested_ = false;  // the video is spent; the game loads the next one
    services_.post(fire(events.opened));
    services_.post(fire(events.started));
    // The reward is queued before closed, and a skipped or failed video queues only closed.
    services_.present(AdSlot::RewardedVideo, AdKind::Rewarded, [this](ShowResult r) {
        if (r == ShowResult::Finished)
            services_.post([this, amount = rewardAmount] {
                if (events.rewarded) events.rewarded(amount);
            });
        services_.post(fire(events.closed));
    });
}

}  // namespace rc
