/*
 * Checks locale handling in two layers. The first three tests call free functions that parse a
 * locale string and look up languages and regions, and need no World. The last two go through the
 * PlatformInfo service, which settles on one language and one region from a set of variables. They
 * hand detectLocale a lookup function instead of letting it read the real environment, so the
 * results do not depend on the machine that runs the tests.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/core/world.h"
#include "platform/services/locale_names.h"
#include "platform/services/platform_info.h"

namespace rc {
namespace {

// Each string is parsed, reduced to a language and then named. The rows vary the separator, the
// encoding and the modifier, none of which may change the answer. Chinese is the special case:
// zh_TW and zh-Hant-HK give the traditional name, zh_CN and zh-Hans the simplified one, and zh
// alone stays plain Chinese.
TEST(Locale, LangValuesMapToPlatformLanguageNames) {
    struct Case {
        const char* lang;
        const char* name;
    } cases[] = {
        {"en_US.UTF-8", "English"},
        {"de_DE.UTF-8", "German"},
        {"fr_FR", "French"},
        {"fr_CA.UTF-8@euro", "French"},
        {"pt-BR", "Portuguese"},
        {"es_419", "Spanish"},
        {"nb_NO.UTF-8", "Norwegian"},
        {"nn_NO", "Norwegian"},
        {"sr_RS@latin", "SerboCroatian"},
        {"hr_HR", "SerboCroatian"},
        {"iw_IL", "Hebrew"},
        {"in_ID", "Indonesian"},
        {"zh_CN.UTF-8", "ChineseSimplified"},
        {"zh_TW", "ChineseTraditional"},
        {"zh-Hant-HK", "ChineseTraditional"},
        {"zh-Hans", "ChineseSimplified"},
        {"zh", "Chinese"},
        {"el_GR", "Greek"},
        {"hu_HU", "Hungarian"},
        {"sw_KE", "Unknown"},
        {"fil_PH", "Unknown"},
    };
    for (auto& c : cases) {
        auto parts = parseLocale(c.lang);
        // This has to be an ASSERT, because the next line dereferences the result.
        ASSERT_TRUE(parts) << c.lang;
        EXPECT_EQ(languageName(languageFromLocale(*parts)), c.name) << c.lang;
    }
    // These do not parse at all, unlike sw_KE above, which parses and only then ends as "Unknown".
    for (const char* none : {"", "C", "POSIX", "C.UTF-8", "1234"}) EXPECT_FALSE(parseLocale(none)) << none;
}

TEST(Locale, RegionNamesAndCodes) {
    auto de = regionFromCode("de");
    EXPECT_EQ(de.code2, "DE");
    EXPECT_EQ(de.code3, "DEU");
    EXPECT_EQ(de.name, "Germany");
    EXPECT_EQ(de.nativeName, "Deutschland");
    // A code with no entry is not an error: it stands in as its own name and the three-letter code
    // stays empty.
    auto unknown = regionFromCode("QQ");
    EXPECT_EQ(unknown.code2, "QQ");
    EXPECT_EQ(unknown.code3, "");
    EXPECT_EQ(unknown.name, "QQ");
}

TEST(Locale, LanguageNamesForTheCommandLine) {
    EXPECT_EQ(languageFromName("German"), SystemLanguage::German);
    EXPECT_EQ(languageFromName("german"), SystemLanguage::German);
    EXPECT_EQ(languageFromName("Serbo-Croatian"), SystemLanguage::SerboCroatian);
    EXPECT_EQ(languageFromName("de"), SystemLanguage::German);
    // "Unknown" is a name that can be asked for, so it yields a value; only names that match
    // nothing give an empty result.
    EXPECT_EQ(languageFromName("Unknown"), SystemLanguage::Unknown);
    EXPECT_FALSE(languageFromName("Klingon"));
    EXPECT_FALSE(languageFromName(""));
}

// The variables in the order a POSIX system reads them; SDL's own lookup would skip LC_ALL.
TEST(Locale, PlatformInfoReadsTheEnvironmentInPosixOrder) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* language;
        const char* region;
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "German", "DE"},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}, "French", "FR"},
        {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "it_IT"}}, "Italian", "IT"},
        {{{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", "pl:en"}},
         "Polish",
         "ES"},  // region from the first that has one
        {{{"LANG", "C.UTF-8"}}, "English", "US"},
        {{}, "English", "US"},
        {{{"LANG", "sw_KE"}}, "Unknown", "KE"},
    };
    // One service handles all the rows, so every detectLocale call must replace the previous
    // answer: the C.UTF-8 row has to return to English and US after Polish and ES.
    World world;
    world.log().setEcho(false);
    auto& info = world.service<PlatformInfo>();
    for (auto& c : cases) {
        // A missing variable is reported as null, as getenv does. The returned text belongs to the
        // row's map, which outlives the call.
        info.detectLocale([&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        });
        EXPECT_EQ(info.languageName(), c.language);
        EXPECT_EQ(info.region().code2, c.region);
    }
}

TEST(Locale, CommandLineOverrideWins) {
    World world;
    auto& info = world.service<PlatformInfo>();
    EXPECT_FALSE(info.overrideLanguage("Elvish"));
    ASSERT_TRUE(info.overrideLanguage("german"));
    // Every variable answers French here, so only the override made beforehand can keep the
    // language German.
    info.detectLocale([](const char*) { return "fr_FR.UTF-8"; });
    EXPECT_EQ(info.language(), SystemLanguage::German);
    EXPECT_EQ(info.languageName(), "German");
    EXPECT_EQ(info.region().code2, "FR");  // the region still comes from the device
}

}  // namespace
}  // namespace rc
