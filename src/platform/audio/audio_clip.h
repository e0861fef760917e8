#pragma once
// A sound asset: mono 16-bit PCM at 44.1 kHz, synthesized when loaded from content/sounds/NAME.json.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace rc {

struct AudioClip {
    static constexpr const char* kAssetKind = "sound";
    static constexpr int kSampleRate = 44100;

    std::string name;
    std::vector<int16_t> samples;
    bool music = false;  // a loop made to repeat seamlessly

    float length() const { return static_cast<float>(samples.size()) / kSampleRate; }
    int peak() const;    // largest absolute sample
    double rms() const;  // 0..1
};

// Synthesizes a clip from parsed parameter JSON. On a bad value returns null and sets `error` to
// "FILE: json.path: what is wrong".
std::shared_ptr<const AudioClip> synthesizeClip(const nlohmann::json& params, const std::string& name,
                                                const std::string& file, std::string& error);

// The "sound" asset loader: reads CONTENT/sounds/NAME.json. Clips are cached per file and text, so
// reloading a scene does not synthesize again.
std::shared_ptr<const AudioClip> loadAudioClip(const std::string& contentDir, const std::string& name,
                                               std::string& error);

}  // namespace rc
