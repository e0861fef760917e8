#include "app/platform_glue.h"

#include <iostream>

#include "app/driver.h"
#include "platform/render/screenshot.h"

namespace rc {

void configurePlatformServices(Session&) {}

void applyAdsAction(World& world, const nlohmann::json& ads) { world.log().info("ads: " + ads.dump()); }

std::optional<Vec2> tapScreenPoint(World&, GameObject& object, std::string& error) {
    error = "no camera to place a tap on '" + object.name + "'";
    return std::nullopt;
}

bool takeScreenshot(Session& s, std::string& error) {
    return renderScreenshot(*s.world, s.options.width, s.options.height, s.options.screenshot, error);
}

int runWindowSession(Session&) {
    std::cerr << "ragclash: the window is not available in this build\n";
    return 2;
}

}  // namespace rc
