// The mix: every clip rendered by the game's synthesiser and measured at the level the game plays
// it. A new clip goes into kLevels with its class and in-game gain; the bands are in
// content/sounds/README.md. Run with --gtest_filter='SoundLevels.*' to print the table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>

#include "platform/audio/audio_clip.h"
#include "platform/audio/loudness.h"
#include "platform/audio/mixer.h"

namespace rc {
namespace {

// The root that loadAudioClip gets together with a bare clip name; the directory walk below
// appends "/sounds" itself.
const std::string kContent = std::string(RC_SOURCE_DIR) + "/content";

// The class picks the band and the meter, and Music also skips the tail and phone-speaker checks.
enum class Kind { Effect, Interface, Music };

struct Band {
    const char* name;
    float low, high;  // LUFS at in-game gain: loudest 400 ms, or integrated for music
};
// Read with at(), which throws on a missing key, so a new Kind needs its row here.
const std::map<Kind, Band> kBands = {
    {Kind::Effect, {"effect", -22, -18}},
    {Kind::Interface, {"interface", -25, -21}},
    {Kind::Music, {"music", -33, -29}},
};
// -4.5 dB is about 0.6 of full scale.
constexpr float kPeakCeilingDb = -4.5f;  // at in-game gain: room for a few sounds at once
// Mean of the raw samples as a fraction of full scale, before any gain.
constexpr float kMaxDc = 0.005f;
constexpr float kMaxTrailingSeconds = 0.05f;
constexpr float kSilence = 0.001f;    // -60 dBFS
constexpr float kMaxPhoneLossDb = 6;  // through a 400 Hz high-pass, as a phone speaker

// The clip name must equal the stem of its .json file, since the directory walk looks rows up by
// it. The gain is a linear factor, not decibels.
struct Level {
    const char* clip;
    Kind kind;
    float gain;  // what the game plays it at
};
// In-game gains: menu clicks at 0.2, the mode and start sound at 0.4, music at the master volume
// over VolumexD 3, everything else at full volume.
const Level kLevels[] = {
    {"boot_kick", Kind::Effect, 1},
    {"guitar_blast", Kind::Effect, 1},
    {"guitar_laser", Kind::Effect, 1},
    {"guitar_notes", Kind::Effect, 1},
    {"ice_scoop", Kind::Effect, 1},
    {"iron_fire", Kind::Effect, 1},
    {"iron_fly", Kind::Effect, 1},
    {"iron_laser", Kind::Effect, 1},
    {"laser_bounce", Kind::Effect, 1},
    {"mound_rise", Kind::Effect, 1},
    {"pickaxe_strike", Kind::Effect, 1},
    {"punch_hit", Kind::Effect, 1},
    {"rocket_punch", Kind::Effect, 1},
    {"scepter_bolt", Kind::Effect, 1},
    {"scepter_crate", Kind::Effect, 1},
    {"scepter_portal", Kind::Effect, 1},
    {"block", Kind::Effect, 1},
    {"clash", Kind::Effect, 1},
    {"clash_2", Kind::Effect, 1},
    {"clash_3", Kind::Effect, 1},
    {"explosion", Kind::Effect, 1},
    {"hit_1", Kind::Effect, 1},
    {"hit_2", Kind::Effect, 1},
    {"hit_3", Kind::Effect, 1},
    {"hit_4", Kind::Effect, 1},
    {"jump", Kind::Effect, 1},
    {"power_fire", Kind::Effect, 1},
    {"power_magic", Kind::Effect, 1},
    {"power_rise", Kind::Effect, 1},
    {"power_zap", Kind::Effect, 1},
    {"power_slash", Kind::Effect, 1},
    {"power_reap", Kind::Effect, 1},
    {"power_slam", Kind::Effect, 1},
    {"power_saw", Kind::Effect, 1},
    {"whoosh", Kind::Effect, 1},
    {"bomb_throw", Kind::Effect, 1},
    {"bow_draw", Kind::Effect, 1},
    {"gun_big_shot", Kind::Effect, 1},
    {"gun_reload", Kind::Effect, 1},
    {"gun_shot", Kind::Effect, 1},
    {"opponent_bump", Kind::Effect, 1},
    {"opponent_down", Kind::Effect, 1},
    {"pad_spring", Kind::Effect, 1},
    {"power_flame", Kind::Effect, 1},
    {"power_hammer", Kind::Effect, 1},
    {"power_throw", Kind::Effect, 1},
    {"power_thrust", Kind::Effect, 1},
    {"rocket_big_launch", Kind::Effect, 1},
    {"rocket_launch", Kind::Effect, 1},
    {"sniper_big_shot", Kind::Effect, 1},
    {"sniper_shot", Kind::Effect, 1},
    {"fire_dash", Kind::Effect, 1},
    {"force_lightning", Kind::Effect, 1},
    {"force_push", Kind::Effect, 1},
    {"gauntlet_snap", Kind::Effect, 1},
    {"saber_swing", Kind::Effect, 1},
    {"shield_charge", Kind::Effect, 1},
    {"shock_wave", Kind::Effect, 1},
    {"boomerang_whirr", Kind::Effect, 1},
    {"grapnel_shot", Kind::Effect, 1},
    {"ink_crate", Kind::Effect, 1},
    {"ink_link", Kind::Effect, 1},
    {"ink_shot", Kind::Effect, 1},
    {"ink_solid", Kind::Effect, 1},
    {"portal_pass", Kind::Effect, 1},
    {"portal_shot_a", Kind::Effect, 1},
    {"portal_shot_b", Kind::Effect, 1},
    {"power_burst", Kind::Effect, 1},
    {"click", Kind::Interface, 0.2f},
    {"click_2", Kind::Interface, 0.4f},
    {"success", Kind::Interface, 1},
    {"wrong", Kind::Interface, 1},
    {"music_menu", Kind::Music, 1.0f / 3},
    {"music_fight", Kind::Music, 1.0f / 3},
};

// Linear amplitude to decibels: 0.1 gives -20. The floor turns zero into -180 instead of minus
// infinity.
float db(float v) { return 20 * std::log10(std::max(v, 1e-9f)); }

// Scales 16-bit samples to -1..1 and applies the gain, so the meters hear the clip as the game
// plays it.
std::vector<float> floats(const AudioClip& c, float gain) {
    std::vector<float> out(c.samples.size());
    for (size_t i = 0; i < out.size(); ++i) out[i] = c.samples[i] / 32768.0f * gain;
    return out;
}

// What a small speaker leaves: a second-order high-pass at 400 Hz.
std::vector<float> phoneSpeaker(std::vector<float> s) {
    const double w = 2 * 3.14159265358979 * 400 / AudioClip::kSampleRate, c = std::cos(w),
                 alpha = std::sin(w) / (2 * 0.7071), a0 = 1 + alpha;
    // Coefficients are already divided by a0. The third feed-forward one equals b0, so b0 is used
    // twice below; b0 + b1 + b0 is zero, which removes any constant offset entirely.
    double b0 = (1 + c) / 2 / a0, b1 = -(1 + c) / a0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& v : s) {
        double y = b0 * v + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
        // The history shifts oldest first: x2 must take x1 before x1 is overwritten, and likewise
        // for y. The feedback keeps y in double, not the rounded float written back to the clip.
        x2 = x1, x1 = v, y2 = y1, y1 = y;
        v = static_cast<float>(y);
    }
    return s;
}

// The two loudness values and the peak include the in-game gain; dc and trailing come from the raw
// samples.
struct Measure {
    float lufs, phoneLufs, peakDb, dc, trailing;
};

// Needs a clip that is ready and has samples, as the mean divides by their count.
Measure measure(const AudioClip& c, const Level& l) {
    auto s = floats(c, l.gain);
    // Music is judged over its whole length, the short sounds by their loudest moment, so a quiet
    // tail does not pull an effect's reading down.
    auto meter = l.kind == Kind::Music ? integratedLufs : momentaryMaxLufs;
    Measure m{meter(s), meter(phoneSpeaker(s)), db(c.peak() / 32768.0f * l.gain), 0, 0};
    double sum = 0;
    size_t last = 0;
    for (size_t i = 0; i < c.samples.size(); ++i) {
        sum += c.samples[i] / 32768.0;
        // The threshold is 32.768, so a sample of 33 either way still counts as sound. The gain is
        // left out, or quietly played clips would seem to end sooner.
        if (std::abs(c.samples[i]) > kSilence * 32768) last = i;
    }
    m.dc = static_cast<float>(sum / static_cast<double>(c.samples.size()));
    // With 1200 samples and the last audible one at index 999, 200 samples trail. A clip with
    // nothing audible leaves last at 0 and counts almost its whole length.
    m.trailing = static_cast<float>(c.samples.size() - 1 - last) / AudioClip::kSampleRate;
    return m;
}

// Returns null after recording a failure, so callers check the pointer and carry on with the other
// clips. The wait comes before anyone reads samples or peak.
std::shared_ptr<const AudioClip> load(const std::string& name) {
    std::string error;
    auto clip = loadAudioClip(kContent, name, error);
    EXPECT_TRUE(clip) << error;
    if (clip) clip->waitUntilReady();
    return clip;
}

TEST(SoundLevels, TheMeterReadsTheReferenceTone) {
    // A 997 Hz sine at full scale reads -3.01 LUFS; 20 dB down, 20 LU down.
    for (float level : {1.0f, 0.1f}) {
        std::vector<float> s(AudioClip::kSampleRate * 2);
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = level * std::sin(2 * 3.14159265f * 997 * static_cast<float>(i) / AudioClip::kSampleRate);
        // The steps are -3.01 at full scale and -23.01 at a tenth of it.
        EXPECT_NEAR(integratedLufs(s), -3.01f + db(level), 0.05f) << level;
        EXPECT_NEAR(momentaryMaxLufs(s), -3.01f + db(level), 0.05f) << level;
        // A tenth of a second of it counts as a quarter of a window.
        s.resize(s.size() / 20);
        // A quarter of the energy is 10 * log10(0.25), or -6.02 dB, so the full-scale tone should
        // read -9.03.
        EXPECT_NEAR(momentaryMaxLufs(s), -3.01f + db(level) - 6.02f, 0.1f) << level;
    }
    // Silence has no finite level in decibels, so the meter answers with a fixed value.
    EXPECT_EQ(integratedLufs(std::vector<float>(50000, 0.0f)), kSilentLufs);
}

// Walks the folder rather than the table, so a clip added without a row fails. The checks are
// EXPECTs, so one run reports every clip that is off.
TEST(SoundLevels, EveryClipSitsInItsClassBandCleanAndWithHeadroom) {
    std::map<std::string, const Level*> table;
    for (auto& l : kLevels) table[l.clip] = &l;
    std::printf("%-12s %-9s %5s %7s %7s %7s %7s %7s\n", "clip", "class", "gain", "LUFS", "phone", "peak",
                "DC", "tail s");
    for (auto& e : std::filesystem::directory_iterator(kContent + "/sounds")) {
        if (e.path().extension() != ".json") continue;
        std::string name = e.path().stem().string();
        auto it = table.find(name);
        if (it == table.end()) {
            ADD_FAILURE() << name
                          << ": not in kLevels; add it with its class and the gain the game plays it at";
            continue;
        }
        const Level& l = *it->second;
        auto clip = load(name);
        if (!clip) continue;
        Measure m = measure(*clip, l);
        const Band& band = kBands.at(l.kind);
        std::printf("%-12s %-9s %5.2f %7.1f %7.1f %7.1f %7.4f %7.3f\n", name.c_str(), band.name, l.gain,
                    m.lufs, m.phoneLufs, m.peakDb, m.dc, m.trailing);
        EXPECT_GE(m.lufs, band.low) << name;
        EXPECT_LE(m.lufs, band.high) << name;
        EXPECT_LE(m.peakDb, kPeakCeilingDb) << name;
        // Checked without the gain: a clip played at 0.2 would pass the peak ceiling even with its
        // own samples at the limit.
        EXPECT_LT(clip->peak(), 32767) << name << " clips in itself";
        EXPECT_LT(std::fabs(m.dc), kMaxDc) << name;
        if (l.kind == Kind::Music) continue;  // loops: the bass may go, and they have no end
        EXPECT_LE(m.trailing, kMaxTrailingSeconds) << name;
        // Both readings carry the same gain, so it cancels out: -20 against -25.5 is a loss of 5.5
        // and passes.
        EXPECT_LE(m.lufs - m.phoneLufs, kMaxPhoneLossDb) << name << " is lost on a phone speaker";
    }
}

TEST(SoundLevels, TheLoudestEffectsTogetherDoNotClip) {
    // The three with the highest peaks, all starting at once: the worst pile-up a fight makes.
    std::vector<std::pair<int, std::shared_ptr<const AudioClip>>> effects;
    for (auto& l : kLevels)
        if (l.kind == Kind::Effect)
            if (auto c = load(l.clip)) effects.emplace_back(c->peak(), c);
    // An ASSERT, because the loop below indexes the first three entries.
    ASSERT_GE(effects.size(), 3u);
    std::sort(effects.begin(), effects.end(), [](auto& a, auto& b) { return a.first > b.first; });

    Mixer mixer;
    size_t frames = 0;
    std::vector<float> raw;
    for (int i = 0; i < 3; ++i) {
        auto& clip = effects[i].second;
        mixer.start({clip});
        frames = std::max(frames, clip->samples.size());
        // Grows to the longest clip so far and keeps the sums already there; the new part starts
        // at zero.
        raw.resize(frames, 0.0f);
        for (size_t k = 0; k < clip->samples.size(); ++k) raw[k] += clip->samples[k] / 32768.0f;
    }
    std::vector<int16_t> out(frames);
    for (size_t at = 0; at < frames; at += 1024)
        mixer.mix(out.data() + at, std::min<size_t>(1024, frames - at));
    int clipped = 0, top = 0;
    for (int16_t s : out) {
        // Samples are widened to int for these comparisons, so -32768 counts as clipped too.
        clipped += s >= 32767 || s <= -32767;
        top = std::max(top, std::abs(static_cast<int>(s)));
    }
    float rawTop = 0;
    for (float v : raw) rawTop = std::max(rawTop, std::fabs(v));
    std::printf("three loudest at once: raw peak %.2f, mixed peak %.2f\n", rawTop, top / 32768.0);
    // The raw sum is only printed, to show how much the mixer had to hold back; the mixed output
    // is what is tested.
    EXPECT_EQ(clipped, 0);
    // Without this lower bound a mixer that put out silence would pass.
    EXPECT_GT(top, 0.5 * 32768) << "the pile-up should still be loud";
}

}  // namespace
}  // namespace rc
