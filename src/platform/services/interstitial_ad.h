#pragma once
// One interstitial of the primary ad service, for one ad unit. Like the mobile SDK, an interstitial
// is used once: after show() it is spent and the game creates a fresh one. Events arrive at the end
// of the frame, never inside the call that caused them; capture handles, not raw pointers.
#include <functional>
#include <memory>
#include <string>

namespace rc {

class AdServices;

class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
  public:
    struct Events {
        std::function<void()> loaded, opened, closed;
        std::function<void(const std::string& message)> failedToLoad;
    };
    Events events;

    InterstitialAd(AdServices& services, std::string adUnitId);
    const std::string& adUnitId() const { return adUnitId_; }
    void load();
    bool isLoaded() const;
    void show();  // does nothing unless loaded

    void update();  // announces a fill that arrived after the request (AdServices calls it)

  private:
    AdServices& services_;
    std::string adUnitId_;
    bool requested_ = false;
    bool announced_ = false;
    bool spent_ = false;
};

}  // namespace rc
