#pragma once
// Sums the playing voices into the sound device's buffer, on its audio thread. Each voice reads its
// clip at its own rate (slight pitch changes per play), its gain glides to the level asked so volume
// changes, fades and stops never click, and a look-ahead limiter on the sum keeps a pile of hits
// from clipping. The game thread starts, re-levels and releases voices; a lock guards the voices.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/limiter.h"

namespace rc {

class Mixer {
  public:
    using Id = uint64_t;  // 0 is no voice
    // More than the device's voices: released voices keep sounding while they fade.
    static constexpr int kVoices = 48;
    static constexpr float kLimit = 0.89f;          // -1 dBFS: the sum never goes past it
    static constexpr float kGlideSeconds = 0.015f;  // a level change or a stop takes this long

    struct Start {
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        float gain = 1;
        float rate = 1;    // 1.06: a semitone up
        float fadeIn = 0;  // seconds from silence
    };
    // When every voice is busy the oldest is cut.
    Id start(const Start& s);
    void setGain(Id id, float gain);
    // Glides to silence over `fadeSeconds` (at least a glide), then the voice ends.
    void release(Id id, float fadeSeconds);
    bool playing(Id id) const;
    int voiceCount() const;

    void mix(int16_t* out, size_t frames);

  private:
    struct Voice {
        Id id = 0;
        std::shared_ptr<const AudioClip> clip;
        double position = 0;
        float rate = 1;
        bool loop = false;
        float gain = 0, target = 0, step = 0;
        bool releasing = false;
        uint64_t order = 0;
    };
    Voice* find(Id id);
    const Voice* find(Id id) const;
    static void glideTo(Voice& v, float target, float seconds);
    bool addVoice(Voice& v, float* bus, size_t frames);

    mutable std::mutex mutex_;
    Voice voices_[kVoices];
    Id nextId_ = 1;
    std::vector<float> bus_;
    // It lets go over 150 ms: quick enough not to duck the next hit, slow enough not to pump.
    Limiter limiter_{kLimit, 0.15f, static_cast<float>(AudioClip::kSampleRate)};
};

}  // namespace rc
