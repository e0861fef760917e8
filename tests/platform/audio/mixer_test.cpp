// The mixer the sound device runs: what it does to one voice, to level changes and stops, and to
// a pile of voices at once.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/audio/mixer.h"

namespace rc {
namespace {

constexpr size_t kBlock = 1024;  // what the device asks for at a time

std::shared_ptr<const AudioClip> sine(float seconds, float peak, float hz = 441) {
    std::string error;
    nlohmann::json j = {
        {"volume", peak},
        {"layers",
         {{{"wave", "sine"},
           {"frequency", hz},
           {"duration", seconds},
           {"envelope", {{"attack", 0.001}, {"decay", 0}, {"sustain", 1}, {"release", 0.002}}}}}}};
    auto clip = synthesizeClip(j, "sine", "sine.json", error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

std::vector<int16_t> run(Mixer& m, size_t frames) {
    std::vector<int16_t> out(frames);
    for (size_t at = 0; at < frames; at += kBlock) m.mix(out.data() + at, std::min(kBlock, frames - at));
    return out;
}

int largestStep(const std::vector<int16_t>& s, size_t from, size_t to) {
    int top = 0;
    for (size_t i = from + 1; i < to; ++i) top = std::max(top, std::abs(s[i] - s[i - 1]));
    return top;
}

TEST(Mixer, OneVoiceBelowTheLimitComesOutAsItWasAndEndsWithItsClip) {
    auto clip = sine(0.1f, 0.7f);
    Mixer m;
    auto id = m.start({clip});
    auto out = run(m, clip->samples.size() + kBlock);
    const size_t lag = Limiter::kLookahead - 1;
    for (size_t i = 0; i < clip->samples.size(); ++i) ASSERT_NEAR(out[i + lag], clip->samples[i], 1) << i;
    for (size_t i = clip->samples.size() + lag; i < out.size(); ++i) ASSERT_EQ(out[i], 0) << i;
    EXPECT_FALSE(m.playing(id));

    // Twice the rate: an octave up, over in half the time.
    id = m.start({clip, false, 1, 2});
    run(m, clip->samples.size() / 2 + 8);
    EXPECT_FALSE(m.playing(id));
}

TEST(Mixer, LevelChangesAndStopsGlideInsteadOfTicking) {
    auto clip = sine(2, 0.7f);
    const int sineStep = largestStep(clip->samples, 100, 10000);  // the tone's own steepest slope
    Mixer m;
    auto id = m.start({clip, true});
    run(m, 4096);
    m.setGain(id, 0);
    auto muted = run(m, 4096);
    EXPECT_LE(largestStep(muted, 0, muted.size()), sineStep + 2) << "the mute jumped";
    EXPECT_EQ(muted.back(), 0);
    EXPECT_TRUE(m.playing(id)) << "muted, not stopped";

    m.setGain(id, 1);
    run(m, 4096);
    m.release(id, 0.02f);
    auto stopped = run(m, 4096);
    EXPECT_LE(largestStep(stopped, 0, stopped.size()), sineStep + 2) << "the stop ticked";
    const size_t fade = static_cast<size_t>(0.02 * AudioClip::kSampleRate) + Limiter::kLookahead;
    EXPECT_GT(std::abs(stopped[fade / 4]) + std::abs(stopped[fade / 4 + 25]), 1000) << "cut before fading";
    for (size_t i = fade + 2; i < stopped.size(); ++i) ASSERT_EQ(stopped[i], 0) << i;
    EXPECT_FALSE(m.playing(id));

    // A loop fading in starts from silence and reaches its level after the fade.
    id = m.start({clip, true, 1, 1, 0.5f});
    auto rising = run(m, AudioClip::kSampleRate);
    EXPECT_LE(largestStep(rising, 0, 2000), sineStep / 10);
    EXPECT_NEAR(largestStep(rising, 30000, 40000), sineStep, 3);
}

TEST(Mixer, SeveralFullVoicesAtOnceNeverClipAndStayLoud) {
    auto clip = sine(0.5f, 0.9f, 300);
    Mixer m;
    for (int i = 0; i < 6; ++i) m.start({clip});
    auto out = run(m, clip->samples.size());
    int top = 0;
    for (int16_t s : out) top = std::max(top, std::abs(static_cast<int>(s)));
    EXPECT_LE(top, static_cast<int>(Mixer::kLimit * 32767) + 1);
    EXPECT_GT(top, static_cast<int>(0.8 * 32767)) << "the limiter ducked far more than it needed";
    // It eases the gain down ahead of the pile-up instead of jumping: no step much past a lone voice's.
    EXPECT_LE(largestStep(out, 0, out.size()), largestStep(clip->samples, 0, clip->samples.size()) * 2);

    // More voices than the mixer holds: the oldest is cut, the newest play.
    std::vector<Mixer::Id> ids;
    for (int i = 0; i < Mixer::kVoices + 3; ++i) ids.push_back(m.start({clip}));
    EXPECT_EQ(m.voiceCount(), Mixer::kVoices);
    EXPECT_FALSE(m.playing(ids.front()));
    EXPECT_TRUE(m.playing(ids.back()));
}

}  // namespace
}  // namespace rc
