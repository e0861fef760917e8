#pragma once
// The advert controller: interstitials at fixed points of the game (every time, or every third
// request), rewarded videos from the primary service with the placement service as a fallback, and
// the reward event the survival continue listens to. One live controller survives scene changes;
// callers reach it through `adcontrol`. The ad unit ids and game id are settings of the scene object.
#include <memory>
#include <string>

#include "monetization/RewardedAdEvent.h"
#include "platform/core/behaviour.h"
#include "platform/services/ad_types.h"

namespace rc {

class InterstitialAd;
class RewardedVideoAd;

class AdsManager final : public Behaviour {
    RC_CLASS(AdsManager)
  public:
    static Handle<AdsManager> adcontrol;
    static RewardedAdEvent RewardedAdCompleted;

    bool isTest = false;  // no advert is ever shown, and a video always counts as available
    bool isLoadAds = false;
    int num = 0;  // interstitials shown
    std::string BANNERID;
    std::string INTERSTITITALID;
    std::string REWARDEDID;
    std::string gameId;
    std::string placementId = "rewardedVideo";
    int bonusRuby = 0;
    bool isAdmob = false;  // the primary service had the last available video
    int dem = 0;           // requests since the last limited interstitial
    RC_FIELDS(isTest, isLoadAds, num, BANNERID, INTERSTITITALID, REWARDEDID, gameId, placementId, bonusRuby,
              isAdmob, dem)

    void ShowInterstitialAd();
    // Shows an interstitial on every third call.
    void ShowAdsLimitInterstitialAd();
    bool IsLoadedVideo();
    void ShowRewardedAd();
    void ShowAd();
    void HandleShowResult(ShowResult result);
    void GetReward();
    void RequestRewardBasedVideo();
    void ReloadInterstitial();
    // The game never creates a banner view (the platform has none), so these have nothing to act on.
    void StartBanner() {}
    void ShowBanner() {}
    void HideBanner() {}
    void DestroyBanner() {}
    RC_METHODS(&AdsManager::ShowInterstitialAd, &AdsManager::ShowAdsLimitInterstitialAd,
               &AdsManager::ShowRewardedAd, &AdsManager::ShowAd, &AdsManager::GetReward,
               &AdsManager::RequestRewardBasedVideo, &AdsManager::ReloadInterstitial,
               &AdsManager::StartBanner, &AdsManager::ShowBanner, &AdsManager::HideBanner,
               &AdsManager::DestroyBanner)

    void awake() override;
    void start() override;

    const std::shared_ptr<InterstitialAd>& interstitial() const { return interstitial_; }

  private:
    void subscribeVideoEvents();

    std::shared_ptr<InterstitialAd> interstitial_;
    RewardedVideoAd* rewardBasedVideo_ = nullptr;
};

}  // namespace rc
