/*
 * Runs one advert at a time through the current backend and delivers the resulting events in
 * batches. present passes a request to the backend and guards its outcome, post queues events, and
 * update moves the card on, updates the ads and calls deliver last. generation_ ties these
 * together: setMode raises it, and outcomes or events from before the switch are then dropped.
 */
#include "platform/services/ad_services.h"

#include <nlohmann/json.hpp>

#include "platform/services/ad_card_layout.h"
#include "platform/services/house_ad_backend.h"

namespace rc {

AdServices::AdServices(World& world) : AdServices([&world] { return world.time().unscaledTime; }) {}

AdServices::AdServices(std::function<double()> clock)
    : clock_(std::move(clock)), backend_(std::make_unique<NoAdBackend>()) {}

AdServices::~AdServices() = default;

void AdServices::setMode(Mode mode) {
    mode_ = mode;
    ++generation_;  // outcomes of the old backend's adverts are dropped
    busy_ = false;
    unseenFrames_ = 0;
    queue_.clear();
    switch (mode) {
        case Mode::None:
            backend_ = std::make_unique<NoAdBackend>();
            break;
        case Mode::Fake: {
            auto fake = std::make_unique<FakeAdBackend>();
            fake->settings = fake_;
            backend_ = std::move(fake);
            break;
        }
        case Mode::Window:
            backend_ = std::make_unique<HouseAdBackend>(clock_);
            break;
    }
}

std::shared_ptr<InterstitialAd> AdServices::createInterstitial(const std::string& adUnitId) {
    auto ad = std::make_shared<InterstitialAd>(*this, adUnitId);
    // Only weak references are kept, so an interstitial lives as long as its callers hold it; dead
    // entries are cleared here.
    std::erase_if(interstitials_, [](auto& w) { return w.expired(); });
    interstitials_.push_back(ad);
    return ad;
}

void AdServices::setFakeSettings(const FakeAdSettings& s) {
    fake_ = s;
    // The cast holds because setMode changes mode_ and backend_ together.
    if (mode_ == Mode::Fake) static_cast<FakeAdBackend&>(*backend_).settings = s;
}

bool AdServices::applyFakeSettings(const nlohmann::json& action, std::string& error) {
    FakeAdSettings s = fake_;
    if (!s.apply(action, error)) return false;
    setFakeSettings(s);
    return true;
}

bool AdServices::closeCard() { return backend_->closeCard(); }

void AdServices::heldTap(Vec2 screenPoint, Vec2 screenSize) {
    if (adCardLayout(screenSize).close.contains(screenPoint)) closeCard();
}

void AdServices::present(AdSlot slot, AdKind kind, std::function<void(ShowResult)> done) {
    // Set before the call, since done may run before present returns and busy_ would then stay
    // true.
    busy_ = true;
    backend_->present(slot, kind, [this, generation = generation_, done = std::move(done)](ShowResult r) {
        if (generation != generation_) return;
        // Cleared first, so done can show the next advert.
        busy_ = false;
        done(r);
    });
}

void AdServices::post(std::function<void()> event) { queue_.push_back(std::move(event)); }

void AdServices::update() {
    backend_->update();
    // cardDrawn resets the count: 60 updates in a row without a drawing pass, the 61st takes the
    // card down.
    if (!card().visible)
        unseenFrames_ = 0;
    else if (++unseenFrames_ > kUnseenFrames)
        backend_->abandonCard();
    std::erase_if(interstitials_, [](auto& w) { return w.expired(); });
    auto live = interstitials_;  // a handler may create the next interstitial
    for (auto& w : live)
        if (auto ad = w.lock()) ad->update();
    rewarded_.update();
    deliver();
}

void AdServices::deliver() {
    // Handlers may post more (a reward handler that loads the next video); those go out too, but a
    // loop that keeps posting cannot hang the frame.
    for (int round = 0; round < 8 && !queue_.empty(); ++round) {
        std::vector<std::function<void()>> batch;
        // Events posted by a handler land in the emptied queue_ and go out in the next round;
        // after eight rounds the rest wait for the next call.
        batch.swap(queue_);
        uint64_t generation = generation_;
        for (auto& event : batch) {
            if (generation != generation_) break;  // a handler switched modes
            event();
        }
    }
}

}  // namespace rc
