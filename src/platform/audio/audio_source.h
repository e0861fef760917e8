#pragma once
// Plays clips on a scene object. One-shots overlap freely; play() runs the source's own clip (a
// loop for music). The source's volume scales everything it plays, live.
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/core/component.h"

namespace rc {

class AudioSource : public Component {
    RC_CLASS(AudioSource)
  public:
    Asset<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;
    RC_FIELDS(clip, volume, loop, playOnAwake)

    // The voice is returned for callers that want to follow it; 0 when nothing plays.
    AudioDevice::VoiceId playOneShot(const Asset<AudioClip>& oneShot, float volumeScale = 1);
    AudioDevice::VoiceId playOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
    void play();                                           // restarts `clip`
    AudioDevice::VoiceId voice() const { return voice_; }  // of play()
    void stop();                                           // everything this source plays, one-shots included
    bool isPlaying() const;
    void setVolume(float v);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onFieldsChanged() override;

  private:
    AudioDevice* device() const;  // null when none was ever created: nothing can be playing
    AudioDevice::VoiceId voice_ = 0;
};

}  // namespace rc
