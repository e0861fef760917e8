#pragma once
// The offline adverts of the window build: full-screen cards with game tips. An interstitial can be
// closed after one second; a rewarded video runs five seconds and finishes, or is skipped when closed
// earlier. Only the card's state lives here; the window draws it and forwards the close tap.
#include <functional>
#include <vector>

#include "platform/services/ad_backend.h"

namespace rc {

class HouseAdBackend final : public AdBackend {
  public:
    static constexpr double kCloseAfter = 1.0;
    static constexpr double kVideoLength = 5.0;

    // `clock` is real time in seconds; the game's time scale must not stretch an advert.
    explicit HouseAdBackend(std::function<double()> clock);

    bool ready(AdSlot) const override { return !card_.visible; }
    void present(AdSlot slot, AdKind kind, std::function<void(ShowResult)> done) override;
    void update() override;  // finishes the video when its time is up and refreshes the card
    const AdCard& card() const override { return card_; }
    bool closeCard() override;  // false while the card cannot be closed yet
    void abandonCard() override;

  private:
    void finish(ShowResult result);

    std::function<double()> clock_;
    AdCard card_;
    double shownAt_ = 0;
    std::function<void(ShowResult)> done_;
    size_t nextTip_ = 0;
};

}  // namespace rc
