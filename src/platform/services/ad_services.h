#pragma once
// The advert services of the world, configured by the app: the house cards in the window, the
// scripted fake headless, or nothing (--no-ads). Game code reaches the primary service (interstitials
// and the rewarded video by ad unit id) and the placement service through here. Every event and
// callback is delivered at the end of a frame.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/services/ad_backend.h"
#include "platform/services/fake_ad_backend.h"
#include "platform/services/interstitial_ad.h"
#include "platform/services/placement_ads.h"
#include "platform/services/rewarded_video_ad.h"

namespace rc {

class AdServices : public Service {
  public:
    enum class Mode { None, Fake, Window };

    explicit AdServices(World& world);
    // Without a world: `clock` is real time in seconds (tests drive it by hand).
    explicit AdServices(std::function<double()> clock);
    ~AdServices() override;
    int order() const override { return 90; }
    void frameEnd(float) override { update(); }

    // Starts as None. Switching drops whatever was showing and every undelivered event.
    void setMode(Mode mode);
    Mode mode() const { return mode_; }

    // --- the primary service ---
    std::shared_ptr<InterstitialAd> createInterstitial(const std::string& adUnitId);
    RewardedVideoAd& rewardedVideo() { return rewarded_; }
    // --- the placement service ---
    PlacementAds& placements() { return placements_; }

    // --- the headless fake (the driver's "ads" action); kept while another mode is active ---
    const FakeAdSettings& fakeSettings() const { return fake_; }
    void setFakeSettings(const FakeAdSettings& s);
    bool applyFakeSettings(const nlohmann::json& action, std::string& error);

    // --- the window: the house card to draw, and the tap on its close button ---
    const AdCard& card() const { return backend_->card(); }
    bool closeCard();
    // The drawing says the card reached the screen. A card nobody draws for kUnseenFrames frames in a
    // row is taken down as Failed, so it cannot keep every later advert waiting.
    static constexpr int kUnseenFrames = 60;
    void cardDrawn() { unseenFrames_ = 0; }

    // While a card is up it holds the game: a tap on its close button, Escape or a gamepad button
    // closes it (once it may be closed).
    bool holdsGame() const override { return card().visible; }
    void heldTap(Vec2 screenPoint, Vec2 screenSize) override;
    void heldBack() override { closeCard(); }

    // Advances the house card, announces late fills and delivers queued events.
    void update();

    // --- used by the services above ---
    bool ready(AdSlot slot) const { return !busy_ && backend_->ready(slot); }
    void present(AdSlot slot, AdKind kind, std::function<void(ShowResult)> done);
    void post(std::function<void()> event);

  private:
    void deliver();

    std::function<double()> clock_;
    Mode mode_ = Mode::None;
    std::unique_ptr<AdBackend> backend_;
    FakeAdSettings fake_;
    bool busy_ = false;  // one advert at a time, whichever service showed it
    int unseenFrames_ = 0;
    uint64_t generation_ = 0;
    std::vector<std::function<void()>> queue_;
    std::vector<std::weak_ptr<InterstitialAd>> interstitials_;
    RewardedVideoAd rewarded_{*this};
    PlacementAds placements_{*this};
};

}  // namespace rc
