// The sound button against the real scenes: with the master volume at 0 no audio source in the menu
// or the fight plays above 0, and the fight has its music.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "support/fixture.h"
#include "support/process.h"

namespace rc::test {
namespace {

using nlohmann::json;

// Number of source indices each dump asks for. It may exceed the number of live sources but must
// not fall below it, which volumes() checks.
constexpr int kMaxSources = 12;

// Builds one script line that asks, at the given time, for the source count, the fight music's
// clip and the volume at every index up to the limit.
std::string dumpEverySource(long at) {
    json paths = json::array({"count:AudioSource", "Fight Music:AudioSource.clip"});
    for (int i = 0; i < kMaxSources; ++i) paths.push_back("#AudioSource[" + std::to_string(i) + "].volume");
    return json{{"at", at}, {"dump", paths}}.dump() + "\n";
}

// Runs the game headless with the script and returns the "values" object of each output line, in
// order. Every non-empty line on standard output must be JSON, since json::parse throws on
// anything else.
std::vector<json> run(std::vector<std::string> args, const std::string& script) {
    std::vector<std::string> all{RC_EXE,      "--headless",
                                 "--content", sourcePath("content"),
                                 "--script",  writeTempFile("sound_scenes.jsonl", script)};
    all.insert(all.end(), args.begin(), args.end());
    auto r = runProcess(all);
    // On failure the program's error output is shown as the message.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::vector<json> dumps;
    std::stringstream ss(r.out);
    for (std::string line; std::getline(ss, line);)
        if (!line.empty()) dumps.push_back(json::parse(line)["values"]);
    return dumps;
}

// The volumes of every live source, checked to be all of them.
std::vector<float> volumes(const json& dump) {
    std::vector<float> out;
    for (int i = 0; i < kMaxSources; ++i) {
        // An index without a live source yields null and is skipped. The const operator[] requires
        // the key to exist, so pass only dumps made by dumpEverySource().
        const json& v = dump["#AudioSource[" + std::to_string(i) + "].volume"];
        if (!v.is_null()) out.push_back(v.get<float>());
    }
    EXPECT_EQ(static_cast<int>(out.size()), dump["count:AudioSource"].get<int>()) << "raise kMaxSources";
    return out;
}

TEST(SoundScenes, TheSoundButtonSilencesEveryMenuSource) {
    // The dumps at 3 and 7 surround the tap at 4, leaving time for the sources to follow the new
    // volume.
    std::string s = dumpEverySource(3);
    s += json{{"at", 4}, {"tap", {{"tag", "son"}}}}.dump() + "\n";
    s += dumpEverySource(7);
    auto dumps = run({"--scene", "Menu", "--steps", "8"}, s);
    ASSERT_EQ(dumps.size(), 2u);
    auto before = volumes(dumps[0]);
    // Must stop the test on failure, because dereferencing max_element of an empty range is
    // undefined.
    ASSERT_GE(before.size(), 3u);  // camera, effects, music
    // Something has to be audible beforehand, or the silence after the tap would prove nothing.
    EXPECT_GT(*std::max_element(before.begin(), before.end()), 0.0f);
    for (float v : volumes(dumps[1])) EXPECT_EQ(v, 0.0f);
}

TEST(SoundScenes, TheFightHasItsMusicAndEverySourceFollowsTheVolume) {
    const std::string volume = "GameManager:GameManager.Volume";
    // The volume is set directly on the manager, muted at 2 and restored at 5, and each change is
    // read two time units later.
    std::string s = json{{"at", 2}, {"set", {{"path", volume}, {"value", 0}}}}.dump() + "\n";
    s += dumpEverySource(4);
    s += json{{"at", 5}, {"set", {{"path", volume}, {"value", 1}}}}.dump() + "\n";
    s +=
        json{{"at", 7}, {"dump", {"Fight Music:AudioSource.volume", "Fight Music:AudioSource.loop"}}}.dump() +
        "\n";
    auto dumps = run({"--ai-vs-ai", "3,3", "--weapons", "1,1", "--steps", "8"}, s);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["Fight Music:AudioSource.clip"], "music_fight");
    auto muted = volumes(dumps[0]);
    EXPECT_GE(muted.size(), 3u);  // camera, effects, music
    for (float v : muted) EXPECT_EQ(v, 0.0f);
    // At a master volume of 1 the fight music plays at one third, so its divisor is 3; the
    // tolerance absorbs float rounding.
    EXPECT_NEAR(dumps[1]["Fight Music:AudioSource.volume"].get<float>(), 1.0f / 3, 1e-5);
    EXPECT_EQ(dumps[1]["Fight Music:AudioSource.loop"], true);
}

}  // namespace
}  // namespace rc::test
