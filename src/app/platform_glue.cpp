/*
 * Connects a session's command-line options to the services a run needs, and drives a live window
 * from a script. The window path reads and parses the whole script, builds a runner over the
 * world, then hangs that runner on the window loop's per-frame callbacks. Tap placement and ads
 * actions are what the script runner calls back into while it applies a step. A bad script or a
 * failed action ends the window path with exit code 2.
 */
#include "app/platform_glue.h"

#include <iostream>

#include "app/app_icon.h"
#include "app/driver.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "app/window_loop.h"

#include <fstream>
#include <sstream>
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
    // The no-adverts choice wins over headless; only without it does headless pick Fake over
    // Window.
    w.service<AdServices>().setMode(o.noAds ? Mode::None : o.headless ? Mode::Fake : Mode::Window);
    if (!o.lang.empty() && !w.service<PlatformInfo>().overrideLanguage(o.lang))
        return "--lang: unknown language '" + o.lang + "'";
    // The environment must not change a headless dump.
    if (o.lang.empty() && o.headless) w.service<PlatformInfo>().overrideLanguage("English");
    return std::nullopt;
}

std::optional<std::string> applyAdsAction(World& world, const nlohmann::json& ads) {
    AdServices& services = world.service<AdServices>();
    // "house": true shows the window's cards headless too (screenshots of them), false the fake again.
    if (ads.is_object() && ads.contains("house")) {
        if (!ads["house"].is_boolean()) return "ads: ads.house: expected true or false";
        services.setMode(ads["house"].get<bool>() ? AdServices::Mode::Window : AdServices::Mode::Fake);
        // The mode changes first, then the other keys go on in a copy without "house", so the
        // nested call cannot come back here. {"house": true, "second": true} sets Window, then
        // passes {"second": true} to applyFakeSettings.
        nlohmann::json rest = ads;
        rest.erase("house");
        if (rest.empty()) return std::nullopt;
        return applyAdsAction(world, rest);
    }
    std::string error;
    if (!services.applyFakeSettings(ads, error)) return "ads: " + error;
    return std::nullopt;
}

std::optional<Vec2> tapScreenPoint(World& world, GameObject& object, std::string& error) {
    // A collider wins over an image when the object has both. Its centre is a world position and
    // needs the main camera; the image's centre is returned as a screen point directly.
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

WindowOptions windowOptionsFor(const Options& o) {
    WindowOptions w;
    w.width = o.width;
    w.height = o.height;
    if (o.steps) w.maxFrames = static_cast<int>(*o.steps);
    if (!o.screenshot.empty()) w.capturePng = o.screenshot;
    return w;
}

int runWindowSession(Session& s, WindowHandle window) {
    const Options& o = s.options;
    // A script drives the window too (demos, window tests): actions apply as their step comes up.
    std::vector<ScriptAction> actions;
    if (!o.script.empty()) {
        std::ifstream in(o.script, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        // An unreadable file stops here, before the window loop starts. An empty file passes and
        // gives no actions.
        if (!in) {
            std::cerr << "ragclash: cannot read the script " << o.script << "\n";
            return 2;
        }
        if (auto err = parseScript(ss.str(), actions)) {
            std::cerr << "ragclash: " << o.script << " line " << err->line << ": " << err->message << "\n";
            return 2;
        }
    }
    std::ofstream dumpFile;
    if (o.dump != "-") dumpFile.open(o.dump, std::ios::binary | std::ios::trunc);
    // The runner keeps a reference to the stream, so dumpFile is declared first and outlives it.
    ScriptRunner runner(*s.world, std::move(actions), o.dump != "-" ? dumpFile : std::cout, o.script);
    bool failed = false;

    if (window) {
        std::string iconError;
        if (auto icon = renderAppIcon(s.content->dir(), 64, iconError))
            setWindowIcon(*window, *icon);
        else
            s.world->log().warning("No window icon: " + iconError);
    }

    WindowOptions w = windowOptionsFor(o);
    w.beforeFrame = [&](World& world, int) {
        // A failed action stops the script but not the window: later frames return here without
        // calling the runner, and the exit code becomes 2 once the loop ends.
        if (failed) return true;
        if (auto err = runner.applyUpTo(static_cast<long>(world.time().stepCount))) {
            world.log().error(*err);
            failed = true;
        }
        return !runner.quitRequested();
    };
    w.afterFrame = [&](World&, int) { applyMenuChoices(s); };
    int code = window ? runWindow(*s.world, w, std::move(window)) : runWindow(*s.world, w);
    return failed ? 2 : code;
}

}  // namespace rc
