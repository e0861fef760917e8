#include "app/platform_glue.h"

#include <iostream>

#include "app/driver.h"
#include "platform/audio/audio_device.h"
#include "platform/physics/collider2d.h"
#include "platform/render/camera.h"
#include "platform/render/screenshot.h"
#include "platform/render/ui_image.h"
#include "platform/services/ad_services.h"
#include "platform/services/platform_info.h"

namespace rc {

std::optional<std::string> configurePlatformServices(Session& s) {
    const Options& o = s.options;
    World& w = *s.world;
    AudioDevice::enableDevice(!o.headless);
    PlatformInfo::enableSystemLinks(!o.headless);
    using Mode = AdServices::Mode;
    w.service<AdServices>().setMode(o.noAds ? Mode::None : o.headless ? Mode::Fake : Mode::Window);
    if (!o.lang.empty() && !w.service<PlatformInfo>().overrideLanguage(o.lang))
        return "--lang: unknown language '" + o.lang + "'";
    return std::nullopt;
}

std::optional<std::string> applyAdsAction(World& world, const nlohmann::json& ads) {
    std::string error;
    if (!world.service<AdServices>().applyFakeSettings(ads, error)) return "ads: " + error;
    return std::nullopt;
}

std::optional<Vec2> tapScreenPoint(World& world, GameObject& object, std::string& error) {
    if (auto* collider = object.get<Collider2D>()) {
        Camera* camera = Camera::main(world);
        if (!camera) {
            error = "no \"Main Camera\" to place a tap on '" + object.name + "'";
            return std::nullopt;
        }
        return camera->worldToScreenPoint(Vec3(collider->bounds().center())).xy();
    }
    if (auto* image = object.get<UIImage>()) return image->rect().center();
    error = "'" + object.name + "' has no collider or UI image to tap";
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
