/*
 * Renders sound parameters by mixing layers into one float buffer, then converting it to 16-bit
 * samples. renderLayer adds an oscillator, shaped by filter and envelope, on top of what the
 * buffer holds, so layers and notes sum in place. renderClip and renderMusic size that buffer,
 * work out each gate and offset, and finish with blockDc. The gain is measured only after that,
 * because saturation and DC removal both move the peaks. Noise comes from seeds and salts alone,
 * so equal parameters repeat the same sequence.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/loudness.h"
#include "platform/core/math.h"

namespace rc {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kFs = static_cast<float>(kSampleRate);

// The slope is zero at 0 and 1, so the attack starts and ends without a corner; x must lie in that
// range.
float smoothstep(float x) { return x * x * (3 - 2 * x); }

// Level before the release: a smooth attack, a curved decay to the sustain level.
float attackDecay(const Envelope& e, float t) {
    float attack = std::max(e.attack, 0.001f);  // an instant attack clicks
    if (t < attack) return smoothstep(t / attack);
    t -= attack;
    if (t < e.decay) {
        // With sustain 0.7, halfway through the decay gives 0.7 + 0.3 * 0.25 = 0.775. A zero decay
        // never gets here, so nothing divides by it.
        float x = 1 - t / e.decay;
        return e.sustain + (1 - e.sustain) * x * x;
    }
    return e.sustain;
}

// Band-limited step correction, so saw and square waves do not alias into a harsh buzz.
float polyBlep(float t, float dt) {
    if (dt >= 1) return 0;
    if (t < dt) {
        // Just after the wrap, t = 0 gives -1, and just before it the other branch nears +1.
        // Subtracted from a saw at -1 and +1, both land on 0, the middle of the jump.
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed * 2654435761u ^ 0x9E3779B9u) {
        // Shifts and xors can never leave a zero state, which would make the noise constant.
        if (state == 0) state = 1;
    }
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Topology-preserving state-variable filter: stable under fast cutoff sweeps.
class Svf {
  public:
    Svf(FilterType type, float q) : type_(type), k_(1.0f / q) {}
    void setCutoff(float hz) {
        // tan grows without bound towards half the sample rate, so the cutoff stops at 19845 Hz.
        // The coefficients start at zero, so this must run before the first process call.
        float g = std::tan(kPi * std::clamp(hz, 10.0f, kFs * 0.45f) / kFs);
        a1_ = 1 / (1 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    float process(float v0) {
        float v3 = v0 - ic2_;
        float v1 = a1_ * ic1_ + a2_ * v3;
        float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        // The two integrator states carry over between samples and are untouched by setCutoff, so
        // the cutoff can move in mid-sound.
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (type_) {
            case FilterType::LowPass:
                return v2;
            case FilterType::HighPass:
                return v0 - k_ * v1 - v2;
            case FilterType::BandPass:
                return v1;
            case FilterType::None:
                break;
        }
        return v0;
    }

  private:
    FilterType type_;
    float k_;
    float a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// Sine by table: plenty exact for 16-bit output, and several times cheaper than std::sin per sample.
class SineTable {
  public:
    static constexpr int kSize = 2048;
    SineTable() {
        for (int i = 0; i <= kSize; ++i) table_[i] = std::sin(kTwoPi * static_cast<float>(i) / kSize);
    }
    float operator()(float phase) const {  // phase in [0, 1)
        float x = phase * kSize;
        int i = std::min(static_cast<int>(x), kSize - 1);
        return table_[i] + (table_[i + 1] - table_[i]) * (x - static_cast<float>(i));
    }

  private:
    float table_[kSize + 1];
};

// A 5 Hz high-pass: below hearing, it takes out the offset envelopes and sweeps leave behind. A loop
// is filtered twice round, so the state at its end is the state its start follows.
void blockDc(std::vector<float>& samples, bool loop) {
    const float r = std::exp(-kTwoPi * 5 / kFs);
    float x1 = 0, y1 = 0;
    // Pass 0 runs for loops only and just warms up x1 and y1; pass 1 writes. The input goes into
    // x1 before s is overwritten, as the next step needs the unfiltered value.
    for (int pass = loop ? 0 : 1; pass < 2; ++pass)
        for (float& s : samples) {
            float y = s - x1 + r * y1;
            x1 = s;
            y1 = y;
            if (pass == 1) s = y;
        }
}

float sweep(float from, float to, float x, SweepCurve curve) {
    if (to < 0) return from;
    x = std::clamp(x, 0.0f, 1.0f);
    // From 880 to 220 Hz, the midpoint is 440 exponentially and 550 linearly. The exponential form
    // divides by from, which must not be zero.
    return curve == SweepCurve::Linear ? from + (to - from) * x : from * std::pow(to / from, x);
}

}  // namespace

void renderLayer(const Layer& layer, float gateSeconds, float pitchScale, float gain, uint32_t seedSalt,
                 std::vector<float>& out, size_t offset, bool wrap) {
    // Wrapping takes a remainder by the buffer size, which must not be zero.
    if (out.empty()) return;
    const Envelope& env = layer.envelope;
    float release = std::max(env.release, 0.002f);
    float total = gateSeconds + release;
    size_t count = static_cast<size_t>(total * kFs);
    // Without wrap, the layer is cut at the buffer's end, and an offset past it renders nothing;
    // testing first keeps the unsigned subtraction from underflowing.
    if (!wrap) count = offset < out.size() ? std::min(count, out.size() - offset) : 0;
    float sweepTime = layer.sweepTime > 0 ? layer.sweepTime : total;
    // The release fades from the level reached at the gate, so a note let go during its attack
    // does not jump to the sustain level.
    float gateLevel = attackDecay(env, gateSeconds);

    Svf filter(layer.filter.type, layer.filter.resonance);
    bool filtered = layer.filter.type != FilterType::None;
    Noise noise(layer.seed + seedSalt * 7919u);
    float held = noise.next();
    float phase = 0;
    float amp = layer.volume * gain;
    static const SineTable sine;
    float vibrato = 1;

    for (size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kFs;
        float level = t < gateSeconds ? attackDecay(env, t) : gateLevel * [&] {
            float x = 1 - (t - gateSeconds) / release;
            return x * x;
        }();

        float f = sweep(layer.frequency, layer.frequencyEnd, t / sweepTime, layer.curve) * pitchScale;
        // Recomputed every 8 samples and held between, to spare the exp2 and sin. A depth of 12
        // semitones swings the pitch between half and double.
        if (layer.vibratoDepth > 0 && i % 8 == 0)
            vibrato = std::exp2(layer.vibratoDepth / 12 * std::sin(kTwoPi * layer.vibratoRate * t));
        f *= vibrato;
        // At most one cycle per sample, so the phase wraps at most once and noise draws at most
        // one value per step.
        float dt = std::min(f / kFs, 1.0f);

        float v = 0;
        switch (layer.wave) {
            case Wave::Sine:
                v = std::sin(kTwoPi * phase);
                break;
            case Wave::Saw:
                v = 2 * phase - 1 - polyBlep(phase, dt);
                break;
            case Wave::Square: {
                float p2 = phase + 1 - layer.duty;
                // Shifts the cycle so that the falling edge sits at 0, where polyBlep expects a
                // step: with duty 0.25, phase 0.25 becomes 1.0 and wraps to 0.
                p2 -= std::floor(p2);
                // Less than half a period high is a DC offset of 2·duty − 1: take it out here.
                v = (phase < layer.duty ? 1.0f : -1.0f) + polyBlep(phase, dt) - polyBlep(p2, dt) -
                    (2 * layer.duty - 1);
                break;
            }
            case Wave::Triangle:
                v = 4 * std::fabs(phase - 0.5f) - 1;
                break;
            case Wave::Noise:
                v = held;
                break;
        }
        phase += dt;
        if (phase >= 1) {
            phase -= std::floor(phase);
            if (layer.wave == Wave::Noise) held = noise.next();
        }

        if (filtered) {
            // The first update falls on sample 0, before any filtering. The cutoff sweep spans the
            // gate and release, whatever the layer's sweepTime.
            if (i % 16 == 0)
                filter.setCutoff(
                    sweep(layer.filter.cutoff, layer.filter.cutoffEnd, t / total, SweepCurve::Exponential));
            v = filter.process(v);
        }
        size_t at = offset + i;
        // In a loop of 1000 samples, offset 990 and i = 15 land on sample 5.
        if (wrap) at %= out.size();
        out[at] += v * level * amp;
    }
}

std::vector<float> renderClip(const ClipParams& clip) {
    float duration = clip.duration;
    if (duration < 0)
        for (auto& l : clip.layers) duration = std::max(duration, l.start + l.duration);
    std::vector<float> out(static_cast<size_t>(std::max(duration, 0.0f) * kFs), 0.0f);
    uint32_t salt = 0;
    for (auto& l : clip.layers) {
        float length = l.duration > 0 ? l.duration : duration - l.start;
        if (length <= 0) continue;
        // Uses the same 2 ms floor as renderLayer, so gate plus release adds up to the length: 0.4
        // s with a 0.05 s release holds for 0.35 s.
        float gate = std::max(0.0f, length - std::max(l.envelope.release, 0.002f));
        renderLayer(l, gate, 1, 1, salt++, out, static_cast<size_t>(l.start * kFs), false);
    }
    if (clip.drive > 0) {
        // tanh over the peak-normalised sum: quiet parts pass, peaks round off, the level is set later.
        float top = 0;
        for (float s : out) top = std::max(top, std::fabs(s));
        // Dividing by the peak makes the drive act alike at any mix level; a silent clip has no
        // peak to divide by. At drive 2, the peak becomes tanh(2), about 0.96.
        if (top > 1e-9f)
            for (float& s : out) s = std::tanh(clip.drive * s / top);
    }
    blockDc(out, false);
    return out;
}

size_t musicFrames(const MusicParams& music) {
    float secondsPerBeat = 60 / music.tempo;
    // At tempo 96, 16 beats last 10 s, or 441000 samples. Zero beats give an empty loop here.
    return static_cast<size_t>(music.beats * secondsPerBeat * kFs);
}

std::vector<float> renderMusic(const MusicParams& music) {
    float secondsPerBeat = 60 / music.tempo;
    std::vector<float> out(musicFrames(music), 0.0f);
    uint32_t salt = 0;
    for (auto& track : music.tracks) {
        // A pattern of no length would never advance the pass below.
        if (track.patternBeats <= 0) continue;
        for (float pass = 0; pass < music.beats; pass += track.patternBeats) {
            for (auto& note : track.notes) {
                float beat = pass + note.beat;
                // The last pass may be partial: a 3-beat pattern in an 8-beat loop starts at 0, 3
                // and 6, and the last keeps only its notes before beat 2.
                if (beat >= music.beats) continue;
                // One salt per note played, so repeats of a noise hit differ while its layers
                // share the salt.
                ++salt;
                for (auto& l : track.instrument) {
                    float gate = note.length * secondsPerBeat;
                    // A layer with its own duration is a fixed-length hit, whatever the note length.
                    if (l.duration > 0)
                        gate = std::max(0.0f, l.duration - std::max(l.envelope.release, 0.002f));
                    size_t at = static_cast<size_t>((beat * secondsPerBeat + l.start) * kFs);
                    renderLayer(l, gate, note.frequency / 440.0f, track.volume, salt, out, at, true);
                }
            }
        }
    }
    blockDc(out, true);
    return out;
}

float levelScale(const std::vector<float>& samples, float peak, std::optional<float> loudness, bool music) {
    float top = 0;
    for (float s : samples) top = std::max(top, std::fabs(s));
    if (top <= 1e-9f) return 0;
    if (!loudness) return std::clamp(peak, 0.0f, 1.0f) / top;
    float measured = music ? integratedLufs(samples) : momentaryMaxLufs(samples);
    // Decibels to a factor: from -20 to -14 LUFS is 6 dB, about 2 times.
    float scale = std::pow(10.0f, (*loudness - measured) / 20);
    // A clip too peaky for its loudness stays short of it; the level test reports that.
    return std::min(scale, kMaxPeak / top);
}

std::vector<int16_t> toPcm16(const std::vector<float>& samples, float scale, bool fadeOut) {
    size_t fade = fadeOut ? std::min(samples.size(), static_cast<size_t>(0.004f * kFs)) : 0;
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        float v = samples[i] * scale;
        size_t left = samples.size() - i;
        // The last sample has left = 1 and becomes exactly 0. The fade takes 176 samples, or the
        // whole clip if it is shorter.
        if (left <= fade) v *= static_cast<float>(left - 1) / static_cast<float>(fade);
        out[i] = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    }
    return out;
}

std::vector<int16_t> synthesizeClipPcm(const ClipParams& clip) {
    auto samples = renderClip(clip);
    return toPcm16(samples, levelScale(samples, clip.volume, clip.loudness, false), true);
}

std::vector<int16_t> synthesizeMusicPcm(const MusicParams& music) {
    auto samples = renderMusic(music);
    // No fade here: the end of a loop has to run on into its start.
    return toPcm16(samples, levelScale(samples, music.volume, music.loudness, true), false);
}

}  // namespace rc
