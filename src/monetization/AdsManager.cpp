/*
 * Shows two kinds of advert. Interstitials are created and loaded ahead, shown on request and
 * replaced shortly afterwards; rewarded videos come from the primary service, or from the
 * placement service when the primary has none loaded. Both video paths end in GetReward, which
 * raises the static event. awake prepares the first interstitial and start sets the primary video
 * pointer, so the methods that use either test it for null.
 */
#include "monetization/AdsManager.h"

#include "platform/services/ad_services.h"

namespace rc {

Handle<AdsManager> AdsManager::adcontrol;
RewardedAdEvent AdsManager::RewardedAdCompleted;

namespace {
constexpr float kInterstitialReloadDelay = 0.5f;
}

void AdsManager::awake() {
    // Every controller, a later duplicate too, prepares its first interstitial.
    if (INTERSTITITALID.empty())
        world().log().warning("AdsManager on '" + gameObject().path() + "': INTERSTITITALID is not set");
    ReloadInterstitial();
}

void AdsManager::start() {
    // The first controller to start claims the slot. One that finds another holder destroys itself
    // and returns before it reaches the video events, so the holder's handlers stay in place.
    if (!adcontrol) {
        adcontrol = this;
        world().keepAcrossLoads(&gameObject());
    } else if (adcontrol.get() != this) {
        world().destroy(&gameObject());
        return;
    }
    AdServices& ads = world().service<AdServices>();
    rewardBasedVideo_ = &ads.rewardedVideo();
    subscribeVideoEvents();
    RequestRewardBasedVideo();
    if (ads.placements().isSupported()) ads.placements().initialize(gameId, false);
    dem = 0;
}

void AdsManager::subscribeVideoEvents() {
    // The handlers stay in the video service after this call, so they capture a Handle and test it
    // rather than a bare `this`.
    Handle<AdsManager> self = this;
    auto say = [self](const char* text) {
        return [self, text] {
            if (self) self->world().log().info(text);
        };
    };
    RewardedVideoAd::Events& ev = rewardBasedVideo_->events;
    ev.loaded = say("HandleRewardBasedVideoLoaded event received");
    ev.failedToLoad = [self](const std::string& message) {
        if (self)
            self->world().log().info("HandleRewardBasedVideoFailedToLoad event received with message: " +
                                     message);
    };
    ev.opened = say("HandleRewardBasedVideoOpened event received");
    ev.started = say("HandleRewardBasedVideoStarted event received");
    ev.closed = say("HandleRewardBasedVideoClosed event received");
    // Raises the reward first, then requests the next video. The number passed in is not read: a
    // reward has no size here.
    ev.rewarded = [self](double) {
        if (!self) return;
        self->GetReward();
        self->RequestRewardBasedVideo();
    };
    ev.leftApplication = say("HandleRewardBasedVideoLeftApplication event received");
}

void AdsManager::RequestRewardBasedVideo() {
    if (rewardBasedVideo_) rewardBasedVideo_->load(REWARDEDID);
}

void AdsManager::ReloadInterstitial() {
    interstitial_ = world().service<AdServices>().createInterstitial(INTERSTITITALID);
    interstitial_->load();
}

void AdsManager::ShowInterstitialAd() {
    if (isTest) return;
    ++num;
    if (interstitial_) interstitial_->show();  // shows nothing unless it has loaded
    // Reached by its name as text: renaming ReloadInterstitial means changing this string too.
    invoke("ReloadInterstitial", kInterstitialReloadDelay);
}

void AdsManager::ShowAdsLimitInterstitialAd() {
    world().log().error("ShowAdsLimitInterstitialAd");
    // `before` is the count ahead of this call: from dem 0, three calls see 0, 1 and 2, so the
    // third shows the advert and dem returns to 0.
    int before = dem++;
    if (before == 2) {
        ShowInterstitialAd();
        dem = 0;
    }
}

// More than a query: it records in isAdmob which service answered, and asks the primary for a new
// video when only the fallback is ready.
bool AdsManager::IsLoadedVideo() {
    if (isTest) return true;
    if (rewardBasedVideo_ && rewardBasedVideo_->isLoaded()) {
        isAdmob = true;
        return true;
    }
    if (world().service<AdServices>().placements().isReady(placementId)) {
        isAdmob = false;
        RequestRewardBasedVideo();
        return true;
    }
    return false;
}

void AdsManager::ShowRewardedAd() {
    if (isTest) return;
    if (rewardBasedVideo_ && rewardBasedVideo_->isLoaded()) {
        rewardBasedVideo_->show();
        return;
    }
    // The request serves a later call; this one can only use the fallback, and shows nothing when
    // that is not ready either.
    RequestRewardBasedVideo();
    if (world().service<AdServices>().placements().isReady(placementId)) ShowAd();
}

void AdsManager::ShowAd() {
    if (isTest) return;
    Handle<AdsManager> self = this;
    world().service<AdServices>().placements().show(placementId, [self](ShowResult r) {
        if (self) self->HandleShowResult(r);
    });
}

void AdsManager::HandleShowResult(ShowResult result) {
    Log& log = world().log();
    switch (result) {
        case ShowResult::Failed:
            log.error("Video failed to show");
            break;
        case ShowResult::Skipped:
            log.warning("The player skipped the video - DO NOT REWARD!");
            break;
        case ShowResult::Finished:
            log.info("Reward the player");
            GetReward();
            break;
    }
}

void AdsManager::GetReward() { RewardedAdCompleted.raise(); }

}  // namespace rc
