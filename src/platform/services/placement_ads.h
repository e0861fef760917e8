#pragma once
// The second, placement-based ad service: ask whether a placement is ready, show it, and learn from
// the finish callback whether it failed, was skipped or finished. Placements whose name contains
// "rewarded" are timed videos; any other placement is an interstitial card.
#include <functional>
#include <string>

#include "platform/services/ad_types.h"

namespace rc {

class AdServices;

class PlacementAds {
  public:
    using Finish = std::function<void(ShowResult)>;

    explicit PlacementAds(AdServices& services) : services_(services) {}
    bool isSupported() const { return true; }
    void initialize(const std::string& gameId, bool testMode);
    bool isInitialized() const { return initialized_; }
    const std::string& gameId() const { return gameId_; }

    bool isReady(const std::string& placement) const;
    // `onFinish` runs once, at the end of a frame: Failed at once when nothing is ready.
    void show(const std::string& placement, Finish onFinish);

  private:
    AdServices& services_;
    bool initialized_ = false;
    bool testMode_ = false;
    std::string gameId_;
};

}  // namespace rc
