#pragma once
// Where adverts come from: nothing, the scripted fake, or the offline house cards. The services the
// game calls (interstitials, rewarded videos, placements) sit on top and turn outcomes into events.
#include <functional>

#include "platform/services/ad_types.h"

namespace rc {

class AdBackend {
  public:
    virtual ~AdBackend() = default;
    virtual bool ready(AdSlot slot) const = 0;
    // Shows an advert; `done` runs exactly once with how it ended, possibly before present returns.
    virtual void present(AdSlot slot, AdKind kind, std::function<void(ShowResult)> done) = 0;
    virtual void update() {}
    virtual const AdCard& card() const {
        static const AdCard hidden;
        return hidden;
    }
    virtual bool closeCard() { return false; }
    // Takes the card down as Failed: nobody was shown it.
    virtual void abandonCard() {}
};

// --no-ads: nothing is ever ready, and a show fails at once.
class NoAdBackend final : public AdBackend {
  public:
    bool ready(AdSlot) const override { return false; }
    void present(AdSlot, AdKind, std::function<void(ShowResult)> done) override { done(ShowResult::Failed); }
};

}  // namespace rc
