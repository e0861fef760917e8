// The game's own sounds: every file loads and none is overlong (their levels: sound_levels_test).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include <unistd.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/wav_file.h"
#include "platform/core/registry.h"

namespace rc {
namespace {

const std::string kContent = std::string(RC_SOURCE_DIR) + "/content";

// The loop sees just the files that exist, so the list of names at the end is what catches a
// deleted or renamed one. A failed load leaves the test at once, and the files after it go
// unchecked.
TEST(SoundContent, EveryClipLoadsAndNoneIsOverlong) {
    std::set<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(kContent + "/sounds")) {
        if (e.path().extension() != ".json") continue;
        std::string name = e.path().stem().string(), error;
        names.insert(name);
        auto clip = loadAudioClip(kContent, name, error);
        ASSERT_TRUE(clip) << error;
        // rfind from position 0 matches a prefix only, so file name and flag must agree both ways:
        // a music clip needs music_ in front, and an effect may not have it.
        EXPECT_EQ(clip->music, name.rfind("music_", 0) == 0) << name;
        EXPECT_LE(clip->length(), clip->music ? 60.0f : 2.0f) << name;
        if (clip->music) {
            EXPECT_GE(clip->length(), 30.0f) << name << ": a loop this short soon wears thin";
        }
    }
    for (const char* needed :
         {"click", "hit_1", "hit_2", "hit_3", "clash", "power_zap", "power_rise", "power_magic", "power_fire",
          "explosion", "jump", "block", "success", "wrong", "whoosh", "music_menu", "music_fight"})
        EXPECT_TRUE(names.count(needed)) << needed;
}

TEST(SoundContent, MusicRenderedInTheBackgroundHasItsLengthAtOnceAndTheSameSamples) {
    std::ifstream in(kContent + "/sounds/music_fight.json");
    auto params = nlohmann::json::parse(in);
    std::string error;
    auto background = synthesizeClip(params, "fight", "music_fight.json", error, /*musicInBackground=*/true);
    ASSERT_TRUE(background) << error;
    // Read before the wait below, while the samples may still be in the making, so the length
    // can't depend on the render being done.
    const float early = background->length();
    auto direct = synthesizeClip(params, "fight", "music_fight.json", error);
    ASSERT_TRUE(direct) << error;
    EXPECT_FLOAT_EQ(early, direct->length());
    // Reading the samples before this could race with the render that fills them.
    background->waitUntilReady();
    EXPECT_TRUE(background->ready());
    EXPECT_EQ(background->samples, direct->samples);
}

TEST(SoundContent, RegisteredLoaderReadsFilesAndReportsMissingOnes) {
    ClassRegistry r;
    registerAudioClasses(r);
    EXPECT_TRUE(r.has("AudioSource"));
    const auto* loader = r.assetLoader("sound");
    ASSERT_NE(loader, nullptr);
    std::string error;
    // The loader's pointer carries no clip type and the cast isn't checked; it holds because the
    // sound loader makes AudioClip objects.
    auto clip = std::static_pointer_cast<const AudioClip>((*loader)(kContent, "jump", error));
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name, "jump");
    // Loading again gives the cached clip, not a second synthesis.
    EXPECT_EQ((*loader)(kContent, "jump", error), clip);

    EXPECT_FALSE((*loader)(kContent, "no_such_sound", error));
    EXPECT_NE(error.find("sounds/no_such_sound.json"), std::string::npos) << error;
    // This name climbs out of the sounds folder and must give null too; its message is not
    // compared.
    EXPECT_FALSE((*loader)(kContent, "../project", error));
}

TEST(SoundContent, BadJsonTextNamesTheFile) {
    auto dir = std::filesystem::temp_directory_path() / ("rc-sounds-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sounds");
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // the load reads it.
    std::ofstream(dir / "sounds" / "broken.json") << "{\"layers\": [";
    std::string error;
    EXPECT_FALSE(loadAudioClip(dir.string(), "broken", error));
    EXPECT_NE(error.find("sounds/broken.json: (root): not valid JSON"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

TEST(SoundContent, WavFileHasHeaderAndSamples) {
    std::string error;
    auto clip = loadAudioClip(kContent, "click", error);
    ASSERT_TRUE(clip) << error;
    auto path = std::filesystem::temp_directory_path() / ("rc-click-" + std::to_string(::getpid()) + ".wav");
    ASSERT_TRUE(writeWav(*clip, path.string(), error)) << error;
    // A 44-byte header, then two bytes a sample: 1000 samples make 2044 bytes.
    EXPECT_EQ(std::filesystem::file_size(path), 44 + clip->samples.size() * 2);
    std::ifstream in(path, std::ios::binary);
    char head[12];
    in.read(head, 12);
    // head has no closing zero, so each string is given its length; bytes 4 to 7, the size field,
    // are skipped.
    EXPECT_EQ(std::string(head, 4), "RIFF");
    EXPECT_EQ(std::string(head + 8, 4), "WAVE");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace rc
