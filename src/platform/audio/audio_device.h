#pragma once
// The sound output: a fixed set of voices, summed by our own mixer (fades, pitch, limiter) that
// SDL2_mixer drives as its music hook. The device opens only when the
// app enabled it (the window build), and only after the first frame: finding a device can take a
// tenth of a second and the first picture should not wait for it. Headless, before the device opens,
// or when no sound device exists, every call behaves the same but nothing is heard, and voices end by
// clip length in world time. A voice whose clip is still rendering, or that started before the device
// opened, joins the mixer as soon as it can.
#include <cstdint>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer.h"
#include "platform/core/handle.h"
#include "platform/core/world.h"

namespace rc {

class AudioSource;

class AudioDevice : public Service {
  public:
    static constexpr int kVoices = 32;
    // A loop (music) fades in and out over this long, so scene changes cross-fade.
    static constexpr float kLoopFadeSeconds = 1.0f;
    using VoiceId = uint64_t;  // 0 is no voice

    explicit AudioDevice(World& world);
    ~AudioDevice() override;
    int order() const override { return 100; }
    void frameEnd(float) override;
    // Ends finished voices and re-applies source volumes.
    void refresh();

    // Set by the window build before the first sound; off by default so tests never touch hardware.
    static void enableDevice(bool on);
    static bool deviceEnabled();
    bool hasDevice() const { return open_; }

    // Starts a voice; when every voice is busy the oldest one-shot is cut. `owner`'s volume field is
    // followed live (times `volume`). A clip made to vary plays slightly higher or lower and louder
    // or softer each time. Returns 0 when nothing could play (no clip, all voices loop).
    VoiceId play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, const AudioSource* owner);
    void stop(VoiceId id);
    // A loop whose source is being destroyed: the next loop of the same clip started before the end of
    // the following frame takes it over where it is, so a reloaded scene keeps its music going;
    // otherwise it fades out then.
    void orphan(VoiceId id);
    void stopOwned(const AudioSource* owner, bool loopsOnly);
    bool isPlaying(VoiceId id) const;
    bool isPlayingOwned(const AudioSource* owner) const;
    int playingCount() const;
    // Voices the mixer still sounds, those fading out after their stop included; 0 without a device.
    int soundingCount() const { return mixer_ ? mixer_->voiceCount() : 0; }
    // The level a voice plays at (0..1): its own volume, its source's and the master volume.
    float gain(VoiceId id) const;

    void setMasterVolume(float v);
    float masterVolume() const { return master_; }

  private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        Handle<AudioSource> owner;
        bool owned = false;
        float volume = 1;
        bool loop = false;
        Mixer::Id mix = 0;  // playing on the mixer
        float rate = 1;     // pitch of this play
        bool orphan = false;
        uint64_t orphanedInFrame = 0;
        double start = 0, end = 0;
    };
    void openDevice();
    void startMixing(int slot);
    double now() const;
    bool live(const Voice& v) const;
    float gainOf(const Voice& v) const;
    int freeVoice() const;
    int orphanPlaying(const AudioClip* clip) const;
    void applyVolume(int slot);
    void halt(int slot);
    float draw();  // -1..1, from the device's own generator: the game's random sequence stays as it is

    World& world_;
    bool wantDevice_ = false;
    bool open_ = false;
    float master_ = 1;
    VoiceId nextId_ = 1;
    Voice voices_[kVoices];
    uint32_t noise_ = 0x2545F491u;
    std::unique_ptr<Mixer> mixer_;  // while open; the audio thread reads it
};

}  // namespace rc
