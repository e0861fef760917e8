// Draws the game's icon at the given sizes into OUT/<n>x<n>/apps/NAME.png, the hicolor theme's layout.
// Usage: ragclash_icon CONTENT_DIR OUT_DIR NAME SIZE...
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/app_icon.h"
#include "platform/core/registry.h"

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: ragclash_icon CONTENT_DIR OUT_DIR NAME SIZE...\n";
        return 2;
    }
    rc::registerPlatformClasses(rc::ClassRegistry::global());
    for (int i = 4; i < argc; ++i) {
        int size = std::atoi(argv[i]);
        std::string error;
        auto icon = rc::renderAppIcon(argv[1], size, error);
        std::string dir = std::string(argv[2]) + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (!icon || !icon->savePng(dir + "/" + argv[3] + ".png", error)) {
            std::cerr << "ragclash_icon: size " << argv[i] << ": " << error << "\n";
            return 1;
        }
    }
    return 0;
}
