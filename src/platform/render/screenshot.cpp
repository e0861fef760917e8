/*
 * Draws one frame of a world in software and saves it as a PNG. Size and file name are checked
 * before anything is touched; the input service's screen size is then replaced while drawing and
 * put back before saving.
 */
#include "platform/render/screenshot.h"

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/frame_drawer.h"
#include "platform/render/raster_target.h"

namespace rc {

bool renderScreenshot(World& world, int width, int height, const std::string& pngPath, std::string& error) {
    constexpr int kMaxSide = 16384;
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        error = "screenshot size " + std::to_string(width) + "x" + std::to_string(height) +
                " is not within 1.." + std::to_string(kMaxSide);
        return false;
    }
    if (pngPath.empty()) {
        error = "screenshot: no file name";
        return false;
    }
    // Layout and camera conversions read the screen size; draw as if the screen were this big.
    Input& input = world.service<Input>();
    const Vec2 screen = input.screenSize();
    input.setScreenSize({static_cast<float>(width), static_cast<float>(height)});
    RasterTarget target(width, height);
    // A world with a load error still gives a picture, showing the error text instead of the
    // scene, so true means only that the file was written.
    if (world.loadError())
        drawMessage(target, "Content error", world.loadError()->text());
    else
        drawFrame(world, target);
    input.setScreenSize(screen);
    return target.savePng(pngPath, error);
}

}  // namespace rc
