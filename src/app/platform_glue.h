#pragma once
// Where the driver meets the platform services: languages and adverts, taps, screenshots, the window.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/window_loop.h"
#include "platform/core/math.h"

namespace rc {

struct Session;
class World;
class GameObject;

// Sound device, links, adverts and the device language for a window or a headless run; a message when
// a command-line choice is wrong.
std::optional<std::string> configurePlatformServices(Session& s);
// The driver's "ads" action: what the fake advert services have ready.
std::optional<std::string> applyAdsAction(World& world, const nlohmann::json& ads);
// Screen point (pixels, origin bottom left) over the centre of the object's collider.
std::optional<Vec2> tapScreenPoint(World& world, GameObject& object, std::string& error);
bool takeScreenshot(Session& s, std::string& error);
struct Options;
// The window's size, frame count and capture from the command line.
WindowOptions windowOptionsFor(const Options& o);
// Runs the session in `window`, or in a window of its own when given none.
int runWindowSession(Session& s, WindowHandle window = nullptr);

}  // namespace rc
