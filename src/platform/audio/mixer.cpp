/*
 * Plays voices by stepping through their clips at a fractional rate, scaling each by a gliding
 * gain and summing them into a float bus that the limiter turns into 16-bit output. The game
 * thread only sets targets; the gain itself moves sample by sample inside mix. A voice ends there
 * too, when its clip runs out or its release reaches silence, and its slot becomes free.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace rc {

namespace {
constexpr float kFs = static_cast<float>(AudioClip::kSampleRate);
}  // namespace

// Expects mutex_ to be held already; the lock is not recursive, so taking it here would deadlock.
Mixer::Voice* Mixer::find(Id id) {
    for (auto& v : voices_)
        if (id != 0 && v.id == id) return &v;
    return nullptr;
}

const Mixer::Voice* Mixer::find(Id id) const { return const_cast<Mixer*>(this)->find(id); }

void Mixer::glideTo(Voice& v, float target, float seconds) {
    v.target = std::max(target, 0.0f);
    float distance = std::fabs(v.target - v.gain);
    // A linear step per sample: from 1 to 0 in 0.015 s is spread over about 661 samples, roughly
    // 0.0015 each.
    v.step = distance / (std::max(seconds, kGlideSeconds) * kFs);
}

Mixer::Id Mixer::start(const Start& s) {
    if (!s.clip || s.clip->samples.empty()) return 0;
    std::lock_guard lock(mutex_);
    Voice* slot = nullptr;
    // A free slot wins over a busy one; with none free, the lowest order, the earliest started, is
    // replaced.
    for (auto& v : voices_)
        if (v.id == 0 || !slot || (slot->id != 0 && v.order < slot->order)) slot = &v;
    *slot = Voice{};
    slot->id = nextId_++;
    slot->order = slot->id;
    slot->clip = s.clip;
    slot->loop = s.loop;
    slot->rate = std::clamp(s.rate, 0.25f, 4.0f);
    if (s.fadeIn > 0) {
        glideTo(*slot, s.gain, s.fadeIn);
    } else {
        slot->gain = slot->target = std::max(s.gain, 0.0f);  // a clip starts on silence by itself
    }
    return slot->id;
}

void Mixer::setGain(Id id, float gain) {
    std::lock_guard lock(mutex_);
    Voice* v = find(id);
    // The device calls this each frame. Without the target test a one-second fade-in would be
    // re-planned as a 15 ms glide, and without the releasing test a stopped voice would come back.
    if (v && !v->releasing && v->target != gain) glideTo(*v, gain, kGlideSeconds);
}

void Mixer::release(Id id, float fadeSeconds) {
    std::lock_guard lock(mutex_);
    if (Voice* v = find(id)) {
        glideTo(*v, 0, fadeSeconds);
        v->releasing = true;
    }
}

bool Mixer::playing(Id id) const {
    std::lock_guard lock(mutex_);
    return find(id) != nullptr;
}

int Mixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& v : voices_) n += v.id != 0;
    return n;
}

// Adds one voice into the bus; false once it has ended.
bool Mixer::addVoice(Voice& v, float* bus, size_t frames) {
    const auto& s = v.clip->samples;
    const double length = static_cast<double>(s.size());
    for (size_t i = 0; i < frames; ++i) {
        if (v.position >= length) {
            if (!v.loop) return false;
            // Subtracting the length instead of resetting to 0 keeps the fraction, so the loop
            // does not drift.
            v.position -= length;
        }
        size_t a = static_cast<size_t>(v.position);
        // The last sample of a loop blends towards the first, hiding the seam; a one-shot holds
        // its last value.
        size_t b = a + 1 < s.size() ? a + 1 : (v.loop ? 0 : a);
        float frac = static_cast<float>(v.position - static_cast<double>(a));
        float sample = (s[a] + (s[b] - s[a]) * frac) / 32768.0f;
        if (v.gain != v.target)
            v.gain =
                v.gain < v.target ? std::min(v.gain + v.step, v.target) : std::max(v.gain - v.step, v.target);
        bus[i] += sample * v.gain;
        v.position += v.rate;
        if (v.releasing && v.gain <= 0) return false;
    }
    return true;
}

void Mixer::mix(int16_t* out, size_t frames) {
    std::lock_guard lock(mutex_);
    bus_.assign(frames, 0.0f);
    for (auto& v : voices_)
        if (v.id != 0 && !addVoice(v, bus_.data(), frames)) v = Voice{};
    for (size_t i = 0; i < frames; ++i)
        out[i] = static_cast<int16_t>(std::lround(limiter_.process(bus_[i]) * 32767.0f));
}

}  // namespace rc
