#include "platform/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/fmt/fmt.h>
#include <algorithm>

#include "platform/audio/audio_source.h"

namespace rc {

namespace {
bool gDeviceEnabled = false;
bool gMixerInUse = false;  // SDL_mixer is process-wide; the first world to open it owns it
}  // namespace

void AudioDevice::enableDevice(bool on) { gDeviceEnabled = on; }
bool AudioDevice::deviceEnabled() { return gDeviceEnabled; }

AudioDevice::AudioDevice(World& world) : world_(world), wantDevice_(gDeviceEnabled) {}

void AudioDevice::openDevice() {
    wantDevice_ = false;
    if (gMixerInUse) return;
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        Mix_AllocateChannels(kVoices);
        open_ = gMixerInUse = true;
        for (int i = 0; i < kVoices; ++i) startMixing(i);
        return;
    }
    world_.log().warning(fmt::format("Sound: no audio device ({}); playing silently", why));
}

AudioDevice::~AudioDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [clip, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gMixerInUse = false;
}

double AudioDevice::now() const { return world_.time().unscaledTime; }

bool AudioDevice::live(const Voice& v) const {
    if (v.id == 0) return false;
    if (v.mixing) return Mix_Playing(static_cast<int>(&v - voices_)) != 0;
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

Mix_Chunk* AudioDevice::chunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return it->second.chunk;
    // The mixer only reads the samples; the clip stays alive as long as the chunk does.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(clip->samples.data()));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(clip->samples.size() * sizeof(int16_t)));
    if (chunk) chunks_[clip.get()] = {clip, chunk};
    return chunk;
}

AudioDevice::VoiceId AudioDevice::play(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                                       const AudioSource* owner) {
    if (!clip || clip->length() <= 0) return 0;
    int slot = freeVoice();
    if (slot < 0) return 0;
    halt(slot);
    Voice& v = voices_[slot];
    v.id = nextId_++;
    v.clip = clip;
    v.owner = const_cast<AudioSource*>(owner);
    v.owned = owner != nullptr;
    v.volume = volume;
    v.loop = loop;
    v.start = now();
    v.end = v.start + clip->length();
    VoiceId id = v.id;
    startMixing(slot);
    return voices_[slot].id == id ? id : 0;
}

// Hands a waiting voice to its mixer channel once the device is open and the clip rendered; a one-shot
// whose time has passed meanwhile is dropped rather than heard late.
void AudioDevice::startMixing(int slot) {
    Voice& v = voices_[slot];
    if (!open_ || v.id == 0 || v.mixing || !v.clip->ready()) return;
    if (!v.loop && now() >= v.end) {
        v = Voice{};
        return;
    }
    Mix_Chunk* chunk = chunkFor(v.clip);
    if (!chunk || Mix_PlayChannel(slot, chunk, v.loop ? -1 : 0) < 0) {
        v = Voice{};
        return;
    }
    v.mixing = true;
    applyVolume(slot);
}

void AudioDevice::halt(int slot) {
    if (voices_[slot].mixing) Mix_HaltChannel(slot);
    voices_[slot] = Voice{};
}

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
    if (voices_[slot].mixing)
        Mix_Volume(slot, static_cast<int>(std::lround(gainOf(voices_[slot]) * MIX_MAX_VOLUME)));
}

void AudioDevice::stop(VoiceId id) {
    for (int i = 0; i < kVoices; ++i)
        if (id != 0 && voices_[i].id == id) halt(i);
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
