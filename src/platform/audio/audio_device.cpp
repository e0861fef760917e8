/*
 * Keeps a table of voices on the game thread and mirrors each sounding one as a channel of the
 * mixer, which the audio thread reads. A voice gets its slot and id in play, reaches the mixer
 * through startMixing, and leaves through halt, which empties the slot at once while the mixer
 * finishes the fade. Without a channel a voice runs on world time alone, so callers see the same
 * ids and endings with or without a device. frameEnd drops unclaimed orphans, then refresh opens
 * the device if still wanted, clears ended voices and pushes new levels.
 */
#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/fmt/fmt.h>
#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"

namespace rc {

namespace {
bool gDeviceEnabled = false;
bool gMixerInUse = false;  // SDL_mixer is process-wide; the first world to open it owns it

// SDL_mixer's music hook, on the audio thread: the whole output is ours.
void mixInto(void* mixer, Uint8* stream, int bytes) {
    // The device is opened as 16-bit mono with no format changes allowed, so two bytes are one
    // frame: 2048 bytes make 1024 samples.
    static_cast<Mixer*>(mixer)->mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / 2);
}

// A one-shot cut short glides out over this long instead of stopping on a tick.
constexpr float kStopFadeSeconds = 0.02f;
}  // namespace

void AudioDevice::enableDevice(bool on) { gDeviceEnabled = on; }
bool AudioDevice::deviceEnabled() { return gDeviceEnabled; }

// The switch is copied here, so enableDevice must be called before the world creates its device; a
// later call does not reach this one.
AudioDevice::AudioDevice(World& world) : world_(world), wantDevice_(gDeviceEnabled) {}

void AudioDevice::openDevice() {
    // Cleared before trying, so a failed attempt is not repeated, with its delay and its warning,
    // on each refresh.
    wantDevice_ = false;
    if (gMixerInUse) return;
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        mixer_ = std::make_unique<Mixer>();
        Mix_HookMusic(mixInto, mixer_.get());
        open_ = gMixerInUse = true;
        // Voices started while the device was closed join now.
        for (int i = 0; i < kVoices; ++i) startMixing(i);
        return;
    }
    world_.log().warning(fmt::format("Sound: no audio device ({}); playing silently", why));
}

AudioDevice::~AudioDevice() {
    if (!open_) return;
    // The hook goes before the mixer does: mixer_ is destroyed only after this body, so the audio
    // thread cannot call into a dead object.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gMixerInUse = false;
}

double AudioDevice::now() const { return world_.time().unscaledTime; }

// On the mixer, the mixer decides when a voice has ended; off it, a loop lasts until halted and a
// one-shot until its end time.
bool AudioDevice::live(const Voice& v) const {
    if (v.id == 0) return false;
    if (v.mix) return mixer_->playing(v.mix);
    return v.loop || now() < v.end;
}

int AudioDevice::freeVoice() const {
    int oldest = -1;
    for (int i = 0; i < kVoices; ++i) {
        if (!live(voices_[i])) return i;
        if (!voices_[i].loop && (oldest < 0 || voices_[i].start < voices_[oldest].start)) oldest = i;
    }
    return oldest;  // loops (music) are never cut for a one-shot
}

// One xorshift step; the state starts nonzero and so never sticks at zero. Dividing by 2^31 gives
// 0..2, shifted to -1..1.
float AudioDevice::draw() {
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
}

int AudioDevice::orphanPlaying(const AudioClip* clip) const {
    for (int i = 0; i < kVoices; ++i)
        if (voices_[i].orphan && voices_[i].clip.get() == clip) return i;
    return -1;
}

AudioDevice::VoiceId AudioDevice::play(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                                       const AudioSource* owner) {
    if (!clip || clip->length() <= 0) return 0;
    // Taking over an orphan keeps its id, position and pitch; only owner and volume change.
    if (int o = loop ? orphanPlaying(clip.get()) : -1; o >= 0) {
        Voice& v = voices_[o];
        v.orphan = false;
        v.owner = const_cast<AudioSource*>(owner);
        v.owned = owner != nullptr;
        v.volume = volume;
        applyVolume(o);
        return v.id;
    }
    int slot = freeVoice();
    if (slot < 0) return 0;
    // A one-shot cut for this slot fades on in the mixer, which has channels to spare.
    halt(slot);
    Voice& v = voices_[slot];
    v.id = nextId_++;
    v.clip = clip;
    v.owner = const_cast<AudioSource*>(owner);
    v.owned = owner != nullptr;
    // The variation is in decibels: 6 with a draw of 1 gives 10^0.3, about twice the level, which
    // gainOf later clamps to 1.
    v.volume = volume * std::pow(10.0f, clip->vary.volume * draw() / 20);
    // Pitch is in semitones: 2 with a draw of 1 gives 2^(2/12), about 1.12, so a one-second clip
    // ends after 0.89 s.
    v.rate = std::exp2(clip->vary.pitch * draw() / 12);
    v.loop = loop;
    v.start = now();
    v.end = v.start + clip->length() / v.rate;
    VoiceId id = v.id;
    startMixing(slot);
    // startMixing blanks the slot when the mixer refuses the clip, so the id is compared before it
    // is handed out.
    return voices_[slot].id == id ? id : 0;
}

// Hands a waiting voice to its mixer channel once the device is open and the clip rendered; a one-shot
// whose time has passed meanwhile is dropped rather than heard late.
void AudioDevice::startMixing(int slot) {
    Voice& v = voices_[slot];
    if (!open_ || v.id == 0 || v.mix || !v.clip->ready()) return;
    if (!v.loop && now() >= v.end) {
        v = Voice{};
        return;
    }
    v.mix = mixer_->start({v.clip, v.loop, gainOf(v), v.rate, v.loop ? kLoopFadeSeconds : 0});
    if (!v.mix) v = Voice{};
}

void AudioDevice::halt(int slot) {
    Voice& v = voices_[slot];
    if (v.mix) mixer_->release(v.mix, v.loop ? kLoopFadeSeconds : kStopFadeSeconds);
    v = Voice{};
}

// A one-shot that outlives its source loses the source's factor and goes on at its own volume
// times the master.
float AudioDevice::gainOf(const Voice& v) const {
    float g = v.volume * master_;
    if (v.owned)
        if (AudioSource* s = v.owner.get()) g *= s->volume;
    return std::clamp(g, 0.0f, 1.0f);
}

float AudioDevice::gain(VoiceId id) const {
    for (auto& v : voices_)
        if (id != 0 && v.id == id) return gainOf(v);
    return 0;
}

void AudioDevice::applyVolume(int slot) {
    if (voices_[slot].mix) mixer_->setGain(voices_[slot].mix, gainOf(voices_[slot]));
}

void AudioDevice::stop(VoiceId id) {
    for (int i = 0; i < kVoices; ++i)
        if (id != 0 && voices_[i].id == id) halt(i);
}

void AudioDevice::orphan(VoiceId id) {
    for (int i = 0; i < kVoices; ++i) {
        Voice& v = voices_[i];
        if (id == 0 || v.id != id || !v.loop) continue;
        // Dividing by the master cancels the factor gainOf applies again: source 0.5 and master
        // 0.8 give gain 0.4, stored as 0.5, and 0.5 * 0.8 is 0.4. The floor avoids dividing by
        // zero when muted.
        v.volume = gainOf(v) / std::max(master_, 1e-6f);  // it keeps the level its source gave it
        v.owned = false;
        v.owner = nullptr;
        v.orphan = true;
        v.orphanedInFrame = world_.time().frameCount;
        return;
    }
    // Reached for one-shots, which cannot be taken over and so just stop.
    stop(id);
}

void AudioDevice::stopOwned(const AudioSource* owner, bool loopsOnly) {
    for (int i = 0; i < kVoices; ++i) {
        Voice& v = voices_[i];
        if (v.owned && v.owner.get() == owner && (v.loop || !loopsOnly)) halt(i);
    }
}

bool AudioDevice::isPlaying(VoiceId id) const {
    for (auto& v : voices_)
        if (id != 0 && v.id == id) return live(v);
    return false;
}

bool AudioDevice::isPlayingOwned(const AudioSource* owner) const {
    for (auto& v : voices_)
        if (v.owned && v.owner.get() == owner && live(v)) return true;
    return false;
}

int AudioDevice::playingCount() const {
    int n = 0;
    for (auto& v : voices_) n += live(v) ? 1 : 0;
    return n;
}

void AudioDevice::setMasterVolume(float v) {
    master_ = std::clamp(v, 0.0f, 1.0f);
    for (int i = 0; i < kVoices; ++i) applyVolume(i);
}

void AudioDevice::frameEnd(float) {
    // A loop orphaned in frame 10 survives the end of frame 10 and is halted at the end of frame
    // 11.
    for (int i = 0; i < kVoices; ++i)
        if (voices_[i].orphan && voices_[i].orphanedInFrame < world_.time().frameCount) halt(i);
    refresh();
}

void AudioDevice::refresh() {
    if (wantDevice_ && world_.time().frameCount >= 1) openDevice();
    for (int i = 0; i < kVoices; ++i) {
        Voice& v = voices_[i];
        if (v.id == 0) continue;
        // A loop whose source vanished without stopping it would play forever.
        if (!live(v) || (v.loop && v.owned && !v.owner)) {
            halt(i);
            continue;
        }
        startMixing(i);
        applyVolume(i);  // source volumes are plain fields: follow them every frame
    }
}

}  // namespace rc
