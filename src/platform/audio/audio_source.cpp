#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/core/world.h"

namespace rc {

AudioDevice* AudioSource::device() const { return world().findService<AudioDevice>(); }

AudioDevice::VoiceId AudioSource::playOneShot(const Asset<AudioClip>& oneShot, float volumeScale) {
    return playOneShot(oneShot.ptr, volumeScale);
}

AudioDevice::VoiceId AudioSource::playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return 0;
    return world().service<AudioDevice>().play(std::move(oneShot), std::max(volumeScale, 0.0f), false, this);
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    AudioDevice& d = world().service<AudioDevice>();
    d.stop(voice_);
    voice_ = d.play(clip.ptr, 1, loop, this);
}

void AudioSource::stop() {
    if (AudioDevice* d = device()) d->stopOwned(this, false);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    AudioDevice* d = device();
    return d && d->isPlayingOwned(this);
}

void AudioSource::setVolume(float v) {
    volume = v;
    onFieldsChanged();
}

// Enabling starts the clip, so a reactivated music object plays again.
void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

// One-shots ring out (a hit sound outlives its projectile); the source's own clip stops, or, when the
// source goes with its object, is left for a source of the next scene playing the same loop.
void AudioSource::onDisable() {
    if (AudioDevice* d = device()) {
        if (gameObject().isPendingDestroy())
            d->orphan(voice_);
        else
            d->stop(voice_);
    }
    voice_ = 0;
}

void AudioSource::onDestroy() { onDisable(); }

void AudioSource::onFieldsChanged() {
    if (AudioDevice* d = device()) d->refresh();
}

}  // namespace rc
