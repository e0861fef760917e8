#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/audio/audio_source.h"
#include "platform/core/world.h"

namespace rc {
namespace {

std::shared_ptr<const AudioClip> tone(float seconds) {
    std::string error;
    nlohmann::json j = {{"layers", {{{"wave", "sine"}, {"duration", seconds}}}}};
    auto clip = synthesizeClip(j, "tone", "tone.json", error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

int count(const std::vector<Log::Line>& lines, LogLevel level) {
    int n = 0;
    for (auto& l : lines) n += l.level == level;
    return n;
}

// A world with one sound source; frames are physics steps, as headless.
class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.log().setEcho(false);
        source = world.createObject("SoundEffect")->add<AudioSource>();
    }
    void TearDown() override {
        AudioDevice::enableDevice(false);
        unsetenv("SDL_AUDIODRIVER");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(0.02f);
    }
    World world;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, HeadlessOneShotPlaysSilentlyForTheClipLength) {
    auto id = source->playOneShot(tone(0.5f), 0.8f);
    ASSERT_NE(id, 0u);
    AudioDevice& device = world.service<AudioDevice>();
    EXPECT_FALSE(device.hasDevice());
    frames(24);  // 0.48 s
    EXPECT_TRUE(source->isPlaying());
    frames(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(device.isPlaying(id));
    EXPECT_TRUE(world.log().take().empty());  // headless is silent by design: nothing to warn about
}

TEST_F(AudioSourceTest, SourceVolumeIsFollowedLive) {
    auto id = source->playOneShot(tone(2), 0.5f);
    AudioDevice& device = world.service<AudioDevice>();
    EXPECT_FLOAT_EQ(device.gain(id), 0.5f);
    source->volume = 0.4f;  // a plain field write, as the volume followers do every frame
    frames(1);
    EXPECT_FLOAT_EQ(device.gain(id), 0.2f);
    device.setMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(device.gain(id), 0.1f);
    source->volume = 0;
    frames(1);
    EXPECT_FLOAT_EQ(device.gain(id), 0.0f);
    EXPECT_TRUE(source->isPlaying());  // muted, not stopped
}

TEST_F(AudioSourceTest, PlayLoopsUntilStoppedOrDisabled) {
    source->clip = {tone(0.1f), "tone"};
    source->loop = true;
    source->play();
    frames(50);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());

    source->play();
    source->gameObject().setActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->playOneShot(tone(0.1f)), 0u);  // an inactive source plays nothing
    // Enabling again starts the clip, as it plays on awake.
    source->gameObject().setActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ManyOneShotsCutTheOldestButNeverTheMusic) {
    AudioSource* music = world.createObject("Music")->add<AudioSource>();
    music->clip = {tone(0.1f), "music"};
    music->loop = true;
    music->play();
    auto clip = tone(1);
    std::vector<AudioDevice::VoiceId> ids;
    for (int i = 0; i < AudioDevice::kVoices + 8; ++i) {
        ids.push_back(source->playOneShot(clip));
        frames(1);  // each a step later, so "oldest" is well defined
    }
    AudioDevice& device = world.service<AudioDevice>();
    EXPECT_EQ(device.playingCount(), AudioDevice::kVoices);
    EXPECT_TRUE(music->isPlaying());
    for (int i = 0; i < 9; ++i) EXPECT_FALSE(device.isPlaying(ids[i])) << i;
    for (size_t i = 9; i < ids.size(); ++i) EXPECT_TRUE(device.isPlaying(ids[i])) << i;
}

TEST_F(AudioSourceTest, DestroyedSourceStopsItsLoopButOneShotsRingOut) {
    source->clip = {tone(0.1f), "loop"};
    source->loop = true;
    source->play();
    auto shot = source->playOneShot(tone(1));
    auto loopVoice = source->voice();
    world.destroy(&source->gameObject());
    frames(2);  // destroyed at the end of the first, let go at the end of the second
    AudioDevice& device = world.service<AudioDevice>();
    EXPECT_FALSE(device.isPlaying(loopVoice));
    EXPECT_TRUE(device.isPlaying(shot));
}

// A reloaded scene's music source plays the loop its predecessor left: the music goes on.
TEST_F(AudioSourceTest, ALoopLeftByADestroyedSourceIsTakenOverBySameClipOnly) {
    auto clip = tone(0.5f);
    source->clip = {clip, "music"};
    source->loop = true;
    source->volume = 0.3f;
    source->play();
    const auto voice = source->voice();
    world.destroy(&source->gameObject());
    frames(1);
    AudioDevice& device = world.service<AudioDevice>();
    EXPECT_FLOAT_EQ(device.gain(voice), 0.3f) << "left at the level its source gave it";
    AudioSource* next = world.createObject("Music again")->add<AudioSource>();
    next->clip = {clip, "music"};
    next->loop = true;
    next->play();
    EXPECT_EQ(next->voice(), voice);
    frames(3);
    EXPECT_TRUE(next->isPlaying());
    EXPECT_FLOAT_EQ(device.gain(voice), 1.0f);

    // Another clip starts afresh, and the left loop goes at the end of the next frame.
    world.destroy(&next->gameObject());
    frames(1);
    AudioSource* other = world.createObject("Other music")->add<AudioSource>();
    other->clip = {tone(0.5f), "other"};
    other->loop = true;
    other->play();
    EXPECT_NE(other->voice(), voice);
    frames(1);
    EXPECT_FALSE(device.isPlaying(voice));
    EXPECT_TRUE(other->isPlaying());
}

TEST_F(AudioSourceTest, MissingSoundDeviceWarnsOnceAndPlaysSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioDevice::enableDevice(true);
    auto clip = tone(0.2f);
    for (int i = 0; i < 5; ++i) {
        source->playOneShot(clip);
        frames(3);
    }
    EXPECT_FALSE(world.service<AudioDevice>().hasDevice());
    auto lines = world.log().take();
    EXPECT_EQ(count(lines, LogLevel::Warning), 1);
    EXPECT_EQ(count(lines, LogLevel::Error), 0);
    EXPECT_TRUE(source->isPlaying());
    frames(11);
    EXPECT_FALSE(source->isPlaying());
}

// SDL's dummy driver opens like real hardware, so the mixer path runs without speakers.
TEST_F(AudioSourceTest, TheDeviceOpensAfterTheFirstFrameAndTakesOverWhatAlreadyPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice::enableDevice(true);
    AudioDevice& device = world.service<AudioDevice>();
    source->clip = {tone(5), "long"};
    source->play();
    EXPECT_FALSE(device.hasDevice()) << "opened before the first frame";
    frames(2);
    if (!device.hasDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    EXPECT_TRUE(world.log().take().empty());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(device.playingCount(), 1) << "the loop started before the device opened is on the mixer";
    auto shot = source->playOneShot(tone(5));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(device.isPlaying(shot));
    EXPECT_EQ(device.playingCount(), 2);
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(device.playingCount(), 0);
}

// A scene change destroys the music's source: its loop fades out while the next one fades in.
TEST_F(AudioSourceTest, WithADeviceADestroyedLoopFadesOutInsteadOfStoppingDead) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice::enableDevice(true);
    AudioDevice& device = world.service<AudioDevice>();
    frames(2);
    if (!device.hasDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    source->clip = {tone(0.5f), "menu music"};
    source->loop = true;
    source->play();
    frames(1);
    AudioSource* next = world.createObject("Fight Music")->add<AudioSource>();
    next->clip = {tone(0.5f), "fight music"};
    next->loop = true;
    next->play();
    world.destroy(&source->gameObject());
    frames(2);
    EXPECT_EQ(device.playingCount(), 1);
    EXPECT_EQ(device.soundingCount(), 2) << "the old loop stopped dead";
    // The dummy driver mixes in real time: the fade ends a second or so later.
    for (int i = 0; i < 500 && device.soundingCount() > 1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(device.soundingCount(), 1);
    EXPECT_TRUE(next->isPlaying());
}

}  // namespace
}  // namespace rc
