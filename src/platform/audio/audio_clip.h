#pragma once
// A sound asset: mono 16-bit PCM at 44.1 kHz, synthesized when loaded from content/sounds/NAME.json.
#include <chrono>
#include <cstdint>
#include <future>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/audio/synth_params.h"

namespace rc {

struct AudioClip {
    static constexpr const char* kAssetKind = "sound";
    static constexpr int kSampleRate = 44100;

    std::string name;
    std::vector<int16_t> samples;  // read only once ready()
    bool music = false;            // a loop made to repeat seamlessly
    Variation vary;                // how much each play may differ in pitch and level
    // Music takes a tenth of a second or more to render, so the loader renders it on a worker thread
    // and the scene goes on; `frames` gives its length meanwhile.
    std::shared_future<void> rendering;
    size_t frames = 0;

    bool ready() const {
        return !rendering.valid() || rendering.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    void waitUntilReady() const {
        if (rendering.valid()) rendering.wait();
    }
    float length() const { return static_cast<float>(ready() ? samples.size() : frames) / kSampleRate; }
    int peak() const;    // largest absolute sample
    double rms() const;  // 0..1
};

// Synthesizes a clip from parsed parameter JSON. On a bad value returns null and sets `error` to
// "FILE: json.path: what is wrong". With `musicInBackground`, a music loop renders on a worker thread.
std::shared_ptr<const AudioClip> synthesizeClip(const nlohmann::json& params, const std::string& name,
                                                const std::string& file, std::string& error,
                                                bool musicInBackground = false);

// The "sound" asset loader: reads CONTENT/sounds/NAME.json. Clips are cached per file and text, so
// reloading a scene does not synthesize again. Music comes back still rendering (see ready()).
std::shared_ptr<const AudioClip> loadAudioClip(const std::string& contentDir, const std::string& name,
                                               std::string& error);

}  // namespace rc
