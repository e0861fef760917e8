/*
 * Builds a temporary world, loads the "Icon" scene into it and draws one frame into a square
 * raster target; each failure returns null with its message in `error`.
 */
#include "app/app_icon.h"

#include "platform/core/content.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/render/frame_drawer.h"

namespace rc {

std::unique_ptr<RasterTarget> renderAppIcon(const std::string& contentDir, int size, std::string& error) {
    if (size < 1 || size > 1024) {
        error = "icon size " + std::to_string(size) + " is not within 1..1024";
        return nullptr;
    }
    Content content(contentDir);
    Project project;
    if (auto err = content.loadProject(project)) {
        error = err->text();
        return nullptr;
    }
    World world(1);
    world.setProject(project);
    world.setContent(&content);
    // Set before the scene loads, so anything that reads the screen size during loading gets the
    // icon's square.
    world.service<Input>().setScreenSize({static_cast<float>(size), static_cast<float>(size)});
    if (!world.loadSceneNow("Icon")) {
        error = world.loadError()->text();
        return nullptr;
    }
    auto target = std::make_unique<RasterTarget>(size, size);
    drawFrame(world, *target);
    return target;
}

}  // namespace rc
