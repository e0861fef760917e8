#pragma once
// The game's page in the device's app store, as the rating prompts open it.
#include <string>

namespace rc {

class World;

class StoreLink {
  public:
    // "market://details?id=" followed by the application identifier.
    static std::string forApplication(const std::string& applicationId);
    // Opens the page of the installed game; false when the platform refused the link.
    static bool open(World& world);
};

}  // namespace rc
