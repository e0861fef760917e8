/*
 * Builds a store link from the application identifier the platform reports, and passes on the
 * platform's answer to opening it.
 */
#include "monetization/StoreLink.h"

#include "platform/services/platform_info.h"

namespace rc {

std::string StoreLink::forApplication(const std::string& applicationId) {
    return "market://details?id=" + applicationId;
}

bool StoreLink::open(World& world) {
    PlatformInfo& info = world.service<PlatformInfo>();
    return info.openLink(forApplication(info.applicationId()));
}

}  // namespace rc
