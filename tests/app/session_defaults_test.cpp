// What a run picks when the command line says nothing: the seed and the device language.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/driver.h"
#include "app/platform_glue.h"
#include "platform/services/platform_info.h"

namespace rc {
namespace {

// Takes the arguments by value because it puts a program name in front, where parseOptions expects
// argv[0].
Options parse(std::vector<std::string> args) {
    args.insert(args.begin(), "ragclash");
    std::vector<char*> argv;
    // These pointers borrow the strings' own storage, so args must not change from here on.
    for (auto& a : args) argv.push_back(a.data());
    Options o;
    bool helpOnly = false;
    EXPECT_EQ(parseOptions(static_cast<int>(argv.size()), argv.data(), o, helpOnly), std::nullopt);
    return o;
}

TEST(SessionDefaults, WindowSeedComesFromTheClockHeadlessAndGivenSeedsAreFixed) {
    Options first = parse({});
    // Lets the clock move on between the two parses; without the pause both could read the same
    // time and get equal seeds.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Options second = parse({});
    EXPECT_NE(first.seed, second.seed);  // "Random" differs from launch to launch
    EXPECT_EQ(parse({"--headless"}).seed, 1u);
    EXPECT_EQ(parse({"--seed", "7"}).seed, 7u);
    EXPECT_EQ(parse({"--headless", "--seed", "7"}).seed, 7u);
}

TEST(SessionDefaults, HeadlessLanguageIgnoresTheEnvironmentUnlessLangIsGiven) {
    struct Case {
        std::vector<std::string> args;
        SystemLanguage expected;
    } cases[] = {
        {{"--headless"}, SystemLanguage::English},
        {{"--headless", "--lang", "French"}, SystemLanguage::French},
    };
    // By the usual locale rules these variables outrank LANG, so a value from the machine running
    // the test could hide the one set below.
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(var);
    // German is neither expected result, so a language taken from the environment would fail both
    // cases.
    setenv("LANG", "de_DE.UTF-8", 1);
    for (const Case& c : cases) {
        Session s;
        s.options = parse(c.args);
        s.world = std::make_unique<World>(1);
        ASSERT_EQ(configurePlatformServices(s), std::nullopt);
        // The argument count in the message tells the cases apart: 1 without --lang, 3 with it.
        EXPECT_EQ(s.world->service<PlatformInfo>().language(), c.expected) << c.args.size();
    }
    unsetenv("LANG");
}

}  // namespace
}  // namespace rc
