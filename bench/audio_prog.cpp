// The sound's costs: how long each music loop takes to render on its worker thread (the music starts
// when it is done), and what the mixer spends per device buffer with every voice busy, beside the
// buffer's own length (the audio thread must finish well inside it).
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/mixer.h"
#include "stats.h"

int main() {
    using clock = std::chrono::steady_clock;
    const std::string content = RC_DEFAULT_CONTENT_DIR;
    for (const char* name : {"music_menu", "music_fight"}) {
        std::string error;
        auto t0 = clock::now();
        auto clip = rc::loadAudioClip(content, name, error);
        if (!clip) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        clip->waitUntilReady();
        std::printf("%s_render_ms: %.0f ms (%.1f s of music)\n", name, rc::bench::secondsSince(t0) * 1e3,
                    clip->length());
    }

    std::string error;
    std::vector<std::shared_ptr<const rc::AudioClip>> clips;
    for (const char* name : {"music_fight", "explosion", "hit_1", "hit_2", "clash", "power_fire"})
        clips.push_back(rc::loadAudioClip(content, name, error));
    rc::Mixer mixer;
    constexpr size_t kBuffer = 1024;
    std::vector<int16_t> out(kBuffer);
    std::vector<double> us;
    for (int round = 0; round < 2000; ++round) {
        // Keep every device voice busy, some at a changed pitch, some gliding.
        while (mixer.voiceCount() < rc::AudioDevice::kVoices) {
            auto& c = clips[static_cast<size_t>(mixer.voiceCount()) % clips.size()];
            auto id = mixer.start({c, c->music, 0.5f, 1.03f});
            mixer.setGain(id, 0.3f);
        }
        auto t0 = clock::now();
        mixer.mix(out.data(), kBuffer);
        us.push_back(rc::bench::secondsSince(t0) * 1e6);
    }
    double bufferUs = kBuffer * 1e6 / rc::AudioClip::kSampleRate;
    double median = rc::bench::median(us);
    std::printf("mix_32_voices_us: %.1f us per %zu-frame buffer (buffer lasts %.0f us; %.2f%% of it)\n",
                median, kBuffer, bufferUs, 100 * median / bufferUs);
    return 0;
}
