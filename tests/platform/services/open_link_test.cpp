/*
 * Checks what PlatformInfo does with links in a headless world: a link with a scheme is accepted,
 * logged and added to the list of opened links, while other text is refused with a warning and not
 * recorded.
 */
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/services/platform_info.h"

namespace rc {
namespace {

TEST(PlatformInfo, HeadlessLinksAreLoggedAndRecorded) {
    World world;
    world.log().setEcho(false);
    Project p;
    p.applicationId = "com.example.duel";
    // The project is set before the store link is built, since its id comes back through
    // info.applicationId().
    world.setProject(p);
    auto& info = world.service<PlatformInfo>();
    EXPECT_FALSE(info.isEditor());
    std::string store = "market://details?id=" + info.applicationId();
    EXPECT_TRUE(info.openLink(store));
    EXPECT_TRUE(info.openLink("https://example.com/privacy"));
    EXPECT_EQ(info.lastOpenedLink(), "https://example.com/privacy");
    EXPECT_EQ(info.openedLinks(), (std::vector<std::string>{"market://details?id=com.example.duel",
                                                            "https://example.com/privacy"}));
    auto lines = world.log().take();
    // One line per link; the check must stop the test here because the lines are indexed next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Info);
    EXPECT_NE(lines[0].text.find("market://details?id=com.example.duel"), std::string::npos);
}

TEST(PlatformInfo, SomethingThatIsNotALinkIsRefusedWithAWarning) {
    World world;
    world.log().setEcho(false);
    auto& info = world.service<PlatformInfo>();
    // Three ways to lack a scheme: no text, no colon, and a colon with nothing before it.
    for (const char* bad : {"", "no scheme here", ":nothing"}) {
        EXPECT_FALSE(info.openLink(bad)) << bad;
    }
    EXPECT_EQ(info.lastOpenedLink(), "");
    auto lines = world.log().take();
    ASSERT_EQ(lines.size(), 3u);
    for (auto& l : lines) EXPECT_EQ(l.level, LogLevel::Warning);
}

}  // namespace
}  // namespace rc
