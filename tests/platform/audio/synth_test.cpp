/*
 * Feeds JSON sound descriptions to the synthesiser and checks what comes back: length, level,
 * pitch, repeatability, the seam of a music loop and the text of errors. Clips are made through
 * one helper, which passes the parsed JSON on under a fixed file name and returns the clip, or
 * null with a message. Levels are compared as fractions of 16-bit full scale, or the samples are
 * turned into floats for the loudness meter. The tests share just one constant description, which
 * is copied before it is changed, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/audio/audio_clip.h"
#include "platform/audio/loudness.h"
#include "platform/audio/sound_file.h"
#include "platform/audio/synth.h"

namespace rc {
namespace {

using nlohmann::json;

// Records no failure itself, because the bad-parameter test wants null; callers assert on the
// result. errorOut is written on success as well. The file name given here is the one the expected
// messages start with.
std::shared_ptr<const AudioClip> make(const json& j, std::string* errorOut = nullptr) {
    std::string error;
    auto clip = synthesizeClip(j, "t", "sounds/t.json", error);
    if (errorOut) *errorOut = error;
    return clip;
}

// One description that takes in many features at once: a pitch slide, a filter sweep, a narrow
// duty, vibrato and a late start. The noise layer must stay at index 1, where the seed test
// changes it, and must end last, as the length test counts on it.
const json kTone = json::parse(R"({
  "volume": 0.6,
  "layers": [
    {"wave": "saw", "frequency": 220, "frequencyEnd": 110, "duration": 0.3,
     "envelope": {"attack": 0.01, "decay": 0.1, "sustain": 0.5, "release": 0.1},
     "filter": {"type": "lowpass", "cutoff": 3000, "cutoffEnd": 500, "resonance": 2}},
    {"wave": "noise", "start": 0.1, "duration": 0.3, "volume": 0.5},
    {"wave": "square", "frequency": 440, "duty": 0.25, "duration": 0.2},
    {"wave": "triangle", "frequency": 660, "duration": 0.2, "vibratoRate": 5, "vibratoDepth": 0.5}
  ]
})");

TEST(AudioSynth, ClipHasItsLengthAndIsNormalisedToItsVolume) {
    auto clip = make(kTone);
    ASSERT_TRUE(clip);
    // The noise layer starts at 0.1 s and lasts 0.3 s, so the clip runs 0.4 s.
    EXPECT_EQ(clip->samples.size(), static_cast<size_t>(0.4 * AudioClip::kSampleRate));
    // The peak should be about 19660 of 32767, give or take 65 steps, however loud the four layers
    // add up to.
    EXPECT_NEAR(clip->peak() / 32767.0, 0.6, 0.002);
    EXPECT_FALSE(clip->music);
    // Soft edges: starts and ends on silence, so it never clicks.
    EXPECT_EQ(clip->samples.front(), 0);
    EXPECT_EQ(clip->samples.back(), 0);
    // Twenty samples in, the attack is still climbing: about a tenth of the peak at most.
    EXPECT_LT(std::abs(clip->samples[20]), 2000);
}

TEST(AudioSynth, SameParametersGiveTheSameSamples) {
    auto a = make(kTone), b = make(kTone);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->samples, b->samples);
    json other = kTone;
    // The noise layer has no seed in kTone, so this adds the key to the copy.
    other["layers"][1]["seed"] = 99;  // another noise draw
    auto c = make(other);
    ASSERT_TRUE(c);
    EXPECT_NE(a->samples, c->samples);
}

TEST(AudioSynth, SineHasThePitchItIsGiven) {
    auto clip = make(json::parse(R"({"volume": 1, "layers": [{"wave": "sine", "frequency": 441, "duration": 1,
        "envelope": {"attack": 0.001, "decay": 0, "sustain": 1, "release": 0.002}}]})"));
    ASSERT_TRUE(clip);
    // Counts steps from below zero to zero or above, which a sine makes once a cycle, so one
    // second gives the frequency. The margin of 2 covers the soft ends.
    int crossings = 0;
    for (size_t i = 1; i < clip->samples.size(); ++i)
        crossings += clip->samples[i - 1] < 0 && clip->samples[i] >= 0;
    EXPECT_NEAR(crossings, 441, 2);
    // A full-scale sine has an RMS of 0.707. Here rms() is already a fraction of full scale, while
    // peak() is in 16-bit steps and has to be divided.
    EXPECT_NEAR(clip->rms(), std::sqrt(0.5), 0.01);
}

// The first pattern has eight tokens of one beat, as many as the loop has beats, so the bar line
// must take no time. Its instrument gives no duration, which is allowed in a track: a layer of a
// plain clip has to have one.
TEST(AudioSynth, MusicLoopSpansItsBeatsAndJoinsSmoothly) {
    auto clip = make(json::parse(R"({
      "tempo": 120, "beats": 8, "volume": 0.5,
      "tracks": [
        {"step": 1, "pattern": "C4 - E4+G4 . | A3 - - x",
         "instrument": {"layers": [{"wave": "triangle", "envelope": {"attack": 0.02, "release": 0.4}}]}},
        {"step": 0.5, "pattern": "x . x .",
         "instrument": {"layers": [{"wave": "noise", "duration": 0.05}]}}
      ]})"));
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->music);
    // 8 beats × 60 / 120 = 4 seconds; the release of the last note may not make the loop longer.
    EXPECT_EQ(clip->samples.size(), static_cast<size_t>(4.0 * AudioClip::kSampleRate));  // 8 beats at 120
    EXPECT_NEAR(clip->peak() / 32767.0, 0.5, 0.002);
    // The last note's release wraps to the start, so the seam is no bigger a jump than the music has.
    int maxStep = 0;
    for (size_t i = 1; i < clip->samples.size(); ++i)
        maxStep = std::max(maxStep, std::abs(clip->samples[i] - clip->samples[i - 1]));
    // When the loop repeats, the last sample is followed by the first, so that step is held to the
    // largest one found inside the clip.
    EXPECT_LE(std::abs(clip->samples.front() - clip->samples.back()), maxStep);
    EXPECT_NE(clip->samples.front(), 0);  // the wrapped tail of the last note
}

// With a duty of 0.2 that offset would be -0.6 of the wave's height, far above the 0.002 allowed.
TEST(AudioSynth, LoudnessTargetsAreMetWithoutDcOrClipping) {
    // A narrow square carries an offset of 2·duty − 1 unless the synthesiser takes it out.
    auto square = make(json::parse(R"({"loudness": -20, "layers": [{"wave": "square", "duty": 0.2,
        "frequency": 300, "duration": 0.5, "envelope": {"attack": 0.01, "decay": 0, "sustain": 1, "release": 0.05}}]})"));
    ASSERT_TRUE(square);
    std::vector<float> s;
    double sum = 0;
    for (int16_t v : square->samples) s.push_back(v / 32768.0f), sum += v / 32768.0;
    // The tone lasts 0.5 s, so it fills the meter's 400 ms window and the target can be met in
    // full.
    EXPECT_NEAR(momentaryMaxLufs(s), -20, 0.1);
    EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 0.002);

    // Asked for more than 16 bits hold, a clip stops at the ceiling instead of clipping.
    auto blip = make(json::parse(R"({"loudness": -3, "layers": [{"wave": "sine", "duration": 0.03,
        "envelope": {"attack": 0.002, "decay": 0, "sustain": 1, "release": 0.005}}]})"));
    ASSERT_TRUE(blip);
    // A blip of 0.03 s fills 0.075 of the window, which costs about 11 dB, so -3 is out of reach
    // and the ceiling decides.
    EXPECT_NEAR(blip->peak() / 32767.0, kMaxPeak, 0.002);
}

// Pitches are counted in semitones from A4: C4 lies nine below, 440 × 2^(-9/12) = 261.63 Hz. C#4
// and Db4 are two names for one pitch.
TEST(AudioSynth, NoteNames) {
    struct Case {
        const char* name;
        float hz;
    } cases[] = {{"A4", 440},      {"A5", 880},      {"C4", 261.63f},
                 {"C#4", 277.18f}, {"Db4", 277.18f}, {"B0", 30.87f}};
    for (auto& c : cases) {
        auto f = noteFrequency(c.name);
        ASSERT_TRUE(f) << c.name;
        EXPECT_NEAR(*f, c.hz, 0.01) << c.name;
    }
    // The whole name has to match: an octave is required and has one digit, the letter is a
    // capital from A to G, and nothing may follow.
    for (const char* bad : {"", "H4", "A", "A#", "A10", "a4", "A4x"}) EXPECT_FALSE(noteFrequency(bad)) << bad;
}

// Every bad file names the file and the path of the bad value.
TEST(AudioSynth, BadParametersNameTheFileAndPath) {
    // where needs to be just a part of the message. Layers and tracks are counted from 0 in a
    // path, but tokens of a pattern from 1. In the last case 100 beats at tempo 60 would run 100
    // seconds, over the limit of 60.
    struct Case {
        const char* json;
        const char* where;
    } cases[] = {
        {R"([1, 2])", "sounds/t.json: (root):"},
        {R"({"volume": 0.5})", "sounds/t.json: layers: missing"},
        {R"({"layers": []})", "sounds/t.json: layers:"},
        {R"({"layers": [{"wave": "sin", "duration": 1}]})",
         "sounds/t.json: layers[0].wave: expected one of sine"},
        {R"({"layers": [{"duration": 1}, {"duration": 1, "envelope": {"atack": 0.1}}]})",
         "layers[1].envelope.atack: unknown key"},
        {R"({"layers": [{"duration": 1, "envelope": {"sustain": 2}}]})",
         "layers[0].envelope.sustain: 2 is outside"},
        {R"({"layers": [{"duration": 1, "filter": {"cutoff": "high"}}]})",
         "layers[0].filter.cutoff: expected a number"},
        {R"({"layers": [{"frequency": 300}]})", "layers[0]: needs a duration"},
        {R"({"volume": 3, "layers": [{"duration": 1}]})", "sounds/t.json: volume: 3 is outside"},
        {R"({"tracks": [{"pattern": "C4", "instrument": {"layers": [{}]}}, {"pattern": "C4 Q9", "instrument": {"layers": [{}]}}]})",
         "tracks[1].pattern: token 2: 'Q9' is not a note"},
        {R"({"tracks": [{"pattern": "- C4", "instrument": {"layers": [{}]}}]})",
         "tracks[0].pattern: token 1: '-' holds nothing"},
        {R"({"tracks": [{"pattern": "C4"}]})", "tracks[0].instrument: missing"},
        {R"({"loudness": 2, "layers": [{"duration": 1}]})", "sounds/t.json: loudness: 2 is outside"},
        {R"({"vary": {"pitch": 5}, "layers": [{"duration": 1}]})", "sounds/t.json: vary.pitch: 5 is outside"},
        {R"({"vary": {"speed": 1}, "layers": [{"duration": 1}]})", "vary.speed: unknown key"},
        {R"({"tempo": 60, "beats": 100, "tracks": [{"pattern": "C4", "instrument": {"layers": [{}]}}]})",
         "beats: the loop is longer than 60 seconds"},
    };
    for (auto& c : cases) {
        std::string error;
        // The texts are all valid JSON with a wrong shape, key or value. Broken syntax would make
        // json::parse throw here, before the synthesiser saw it.
        EXPECT_FALSE(make(json::parse(c.json), &error)) << c.json;
        EXPECT_NE(error.find(c.where), std::string::npos) << "got: " << error;
    }
}

}  // namespace
}  // namespace rc
