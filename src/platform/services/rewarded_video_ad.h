#pragma once
// The primary ad service's shared rewarded video. Load with an ad unit id, show when loaded; a video
// watched to the end pays `rewarded(amount)`. Showing spends the loaded video: load again for the
// next. Events arrive at the end of the frame; capture handles, not raw pointers.
#include <functional>
#include <string>

namespace rc {

class AdServices;

class RewardedVideoAd {
  public:
    struct Events {
        std::function<void()> loaded, opened, started, closed, leftApplication;
        std::function<void(double amount)> rewarded;
        std::function<void(const std::string& message)> failedToLoad;
    };
    Events events;
    double rewardAmount = 1;

    explicit RewardedVideoAd(AdServices& services) : services_(services) {}
    void load(const std::string& adUnitId);
    bool isLoaded() const;
    void show();  // does nothing unless loaded
    const std::string& adUnitId() const { return adUnitId_; }

    void update();

  private:
    AdServices& services_;
    std::string adUnitId_;
    bool requested_ = false;
    bool announced_ = false;
};

}  // namespace rc
