/*
 * Adds the four behaviours of this folder to the class registry; a new one needs its own line
 * here.
 */
#include "monetization/AdBanner.h"
#include "monetization/AdsManager.h"
#include "monetization/AdsShowGame.h"
#include "monetization/RateController.h"
#include "platform/core/registry.h"

namespace rc {

void registerMonetizationClasses(ClassRegistry& r) {
    r.add<AdsManager>();
    r.add<AdBanner>();
    r.add<AdsShowGame>();
    r.add<RateController>();
}

}  // namespace rc
