/*
 * Turns a sound's JSON settings into PCM samples and measures them. loadAudioClip reads the file
 * by name, returns the cached clip while the text is unchanged, and otherwise hands the parsed
 * JSON to synthesizeClip. Effects are complete on return, but music may still be filled in by a
 * background task, so peak and rms call waitUntilReady before they touch the samples. Failures
 * return null with a message in `error`.
 */
#include "platform/audio/audio_clip.h"

#include <spdlog/fmt/fmt.h>
#include <sys/resource.h>
#include <cmath>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/audio/sound_file.h"
#include "platform/audio/synth.h"
#include "platform/core/json_guard.h"

namespace rc {

int AudioClip::peak() const {
    waitUntilReady();
    int top = 0;
    // Widened to int before abs, so -32768 gives 32768, which int16_t cannot hold.
    for (int16_t s : samples) top = std::max(top, std::abs(static_cast<int>(s)));
    return top;
}

double AudioClip::rms() const {
    waitUntilReady();
    if (samples.empty()) return 0;
    double sum = 0;
    // Summed as double: one sample of -32768 squares to 1073741824, and two of those already
    // overflow a 32-bit int.
    for (int16_t s : samples) sum += static_cast<double>(s) * s;
    // Scaled so that full swing is 1: a clip holding only 16384 gives 0.5.
    return std::sqrt(sum / static_cast<double>(samples.size())) / 32768.0;
}

std::shared_ptr<const AudioClip> synthesizeClip(const nlohmann::json& params, const std::string& name,
                                                const std::string& file, std::string& error,
                                                bool musicInBackground) {
    try {
        SoundFile f = parseSoundFile(params);
        auto clip = std::make_shared<AudioClip>();
        clip->name = name;
        clip->music = f.isMusic;
        if (f.isMusic && musicInBackground && musicFrames(f.music) > 0) {
            // Set before the task starts, so the length is known while the samples are still being
            // rendered.
            clip->frames = musicFrames(f.music);
            // No shared_ptr in the task (the clip would own itself): a clip being destroyed waits for
            // its task in ~shared_future, before `samples` goes.
            AudioClip* c = clip.get();
            clip->rendering = std::async(std::launch::async, [c, music = f.music] {
                                  // Below the window and the game: on Linux a thread's nice value is its own.
                                  setpriority(PRIO_PROCESS, 0, 19);
                                  c->samples = synthesizeMusicPcm(music);
                              }).share();
            return clip;
        }
        clip->samples = f.isMusic ? synthesizeMusicPcm(f.music) : synthesizeClipPcm(f.clip);
        clip->vary = f.clip.vary;
        clip->frames = clip->samples.size();
        // Music without frames also ends here, since the background branch requires more than
        // zero.
        if (clip->samples.empty()) {
            error = fmt::format("{}: duration: the sound is empty", file);
            return nullptr;
        }
        return clip;
    } catch (const SoundParamError& e) {
        error = fmt::format("{}: {}: {}", file, e.jsonPath, e.message);
        return nullptr;
    }
}

std::shared_ptr<const AudioClip> loadAudioClip(const std::string& contentDir, const std::string& name,
                                               std::string& error) {
    // Forward slashes pass, so a name may point into a subfolder of sounds.
    if (name.empty() || name.find("..") != std::string::npos || name.find('\\') != std::string::npos) {
        error = fmt::format("sound '{}': not a sound name", name);
        return nullptr;
    }
    std::string file = contentDir + "/sounds/" + name + ".json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("{}: cannot open the sound file", file);
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();

    struct Cached {
        std::string text;
        std::shared_ptr<const AudioClip> clip;
    };
    static std::mutex mutex;
    static std::map<std::string, Cached> cache;
    // Held through the synthesis too, so two threads asking for the same new sound build it once;
    // the second waits and finds it cached.
    std::lock_guard lock(mutex);
    auto it = cache.find(file);
    // The file is read on each call and its text compared, so an edited sound is built anew
    // without a restart.
    if (it != cache.end() && it->second.text == text.str()) return it->second.clip;

    nlohmann::json params;
    try {
        params = parseBoundedJson(text.str());
    } catch (const nlohmann::json::exception& e) {  // syntax errors, and numbers too large to read
        error = fmt::format("{}: (root): not valid JSON: {}", file, e.what());
        return nullptr;
    }
    auto clip = synthesizeClip(params, name, file, error, /*musicInBackground=*/true);
    // Failures are not cached, so the next call tries again. Replacing an entry leaves the old
    // clip alive for those still holding it.
    if (clip) cache[file] = {text.str(), clip};
    return clip;
}

}  // namespace rc
