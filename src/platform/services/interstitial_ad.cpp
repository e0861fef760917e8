/*
 * Runs a single-use interstitial from request to close: load() records the request, isLoaded()
 * combines it with the slot's readiness, and show() spends it and presents the card. Events are
 * posted through the shared ad services with a weak pointer to the ad, so the ad must be owned by
 * a shared_ptr for them to arrive. Calling load() again clears the spent and announced marks.
 */
#include "platform/services/interstitial_ad.h"

#include "platform/services/ad_services.h"

namespace rc {

namespace {
// Runs one event of a live interstitial; a replaced and released one hears nothing.
template <class F>
std::function<void()> later(std::weak_ptr<InterstitialAd> ad, F call) {
    return [ad = std::move(ad), call] {
        if (auto a = ad.lock()) call(*a);
    };
}
}  // namespace

InterstitialAd::InterstitialAd(AdServices& services, std::string adUnitId)
    : services_(services), adUnitId_(std::move(adUnitId)) {}

void InterstitialAd::load() {
    requested_ = true;
    announced_ = false;
    spent_ = false;
    if (isLoaded()) return update();
    services_.post(later(weak_from_this(), [](InterstitialAd& a) {
        if (a.events.failedToLoad) a.events.failedToLoad("No fill");
    }));
}

bool InterstitialAd::isLoaded() const {
    return requested_ && !spent_ && services_.ready(AdSlot::Interstitial);
}

// The announced mark lets this be called repeatedly while the loaded event is posted once per
// load().
void InterstitialAd::update() {
    if (announced_ || !isLoaded()) return;
    announced_ = true;
    services_.post(later(weak_from_this(), [](InterstitialAd& a) {
        if (a.events.loaded) a.events.loaded();
    }));
}

void InterstitialAd::show() {
    if (!isLoaded()) return;
    spent_ = true;
    auto self = weak_from_this();
    services_.post(later(self, [](InterstitialAd& a) {
        if (a.events.opened) a.events.opened();
    }));
    services_.present(AdSlot::Interstitial, AdKind::Interstitial, [this, self](ShowResult) {
        services_.post(later(self, [](InterstitialAd& a) {
            if (a.events.closed) a.events.closed();
        }));
    });
}

}  // namespace rc
