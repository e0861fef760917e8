#pragma once
// Shared vocabulary of the advert services.
#include <string>

#include "platform/core/reflect.h"

namespace rc {

// How a placement-service advert ended, as its finish callback reports it.
enum class ShowResult { Failed, Skipped, Finished };
RC_ENUM_NAMES(ShowResult, "Failed", "Skipped", "Finished")

// Which call asks: the primary service's interstitial or rewarded video, or the placement service.
enum class AdSlot { Interstitial, RewardedVideo, Placement };

// What is shown: a card closable after a moment, or a timed video that pays when watched to the end.
enum class AdKind { Interstitial, Rewarded };

// The full-screen house advert, as the window draws it. Hidden unless `visible`.
struct AdCard {
    bool visible = false;
    AdKind kind = AdKind::Interstitial;
    std::string text;
    float secondsLeft = 0;  // interstitial: until it can be closed; rewarded: until it finishes
    bool closable = false;
};

}  // namespace rc
