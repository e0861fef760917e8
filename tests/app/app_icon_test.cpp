// The icon drawn from the real content: a see-through background around an opaque picture, and a
// clear message when a content folder has no icon scene.
#include <gtest/gtest.h>

#include "app/app_icon.h"
#include "platform/core/registry.h"

namespace rc {
namespace {

uint8_t alphaAt(const RasterTarget& t, int x, int y) { return t.pixels()[(y * t.width() + x) * 4 + 3]; }

TEST(AppIcon, SeeThroughCornersAroundAnOpaqueFighter) {
    registerPlatformClasses(ClassRegistry::global());
    std::string error;
    for (int size : {16, 64}) {
        auto icon = renderAppIcon(std::string(RC_SOURCE_DIR) + "/content", size, error);
        ASSERT_TRUE(icon) << error;
        EXPECT_EQ(icon->width(), size);
        EXPECT_EQ(alphaAt(*icon, 0, 0), 0);
        EXPECT_EQ(alphaAt(*icon, size - 1, size - 1), 0);
        EXPECT_EQ(alphaAt(*icon, size / 2, size / 2), 255);
    }
}

TEST(AppIcon, ContentWithoutAnIconSceneOrABadSizeIsAnError) {
    registerPlatformClasses(ClassRegistry::global());
    std::string error;
    EXPECT_FALSE(renderAppIcon(std::string(RC_SOURCE_DIR) + "/tests/content/core", 32, error));
    EXPECT_NE(error.find("Icon"), std::string::npos) << error;
    EXPECT_FALSE(renderAppIcon(std::string(RC_SOURCE_DIR) + "/content", 0, error));
    EXPECT_NE(error.find("icon size 0"), std::string::npos) << error;
}

}  // namespace
}  // namespace rc
