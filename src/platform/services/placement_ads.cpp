/*
 * Shows adverts by placement name, with all placements sharing one slot, so isReady() ignores the
 * name and only kindOf() uses it, without regard to case, to pick the kind of advert.
 */
#include "platform/services/placement_ads.h"

#include <algorithm>
#include <cctype>

#include "platform/services/ad_services.h"

namespace rc {

namespace {
AdKind kindOf(const std::string& placement) {
    std::string p = placement;
    std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return std::tolower(c); });
    return p.find("rewarded") != std::string::npos ? AdKind::Rewarded : AdKind::Interstitial;
}
}  // namespace

void PlacementAds::initialize(const std::string& gameId, bool testMode) {
    gameId_ = gameId;
    testMode_ = testMode;
    initialized_ = true;
}

bool PlacementAds::isReady(const std::string&) const { return services_.ready(AdSlot::Placement); }

void PlacementAds::show(const std::string& placement, Finish onFinish) {
    // Both the refusal and the advert's own result go through this one posted path, so onFinish
    // does not run inside show(); an empty onFinish is allowed.
    auto report = [this, onFinish = std::move(onFinish)](ShowResult r) {
        services_.post([onFinish, r] {
            if (onFinish) onFinish(r);
        });
    };
    if (!isReady(placement)) return report(ShowResult::Failed);
    services_.present(AdSlot::Placement, kindOf(placement), report);
}

}  // namespace rc
