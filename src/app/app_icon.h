#pragma once
// The game's icon, drawn from the content's "Icon" scene by the same software renderer as
// screenshots: the window shows it and the installed icon files are made from it.
#include <memory>
#include <string>

#include "platform/render/raster_target.h"

namespace rc {

// A size x size picture with a transparent background; null with `error` set when the content has
// no icon scene or it does not load. Needs the platform classes registered.
std::unique_ptr<RasterTarget> renderAppIcon(const std::string& contentDir, int size, std::string& error);

}  // namespace rc
