#pragma once
// Reads a sound parameter file: either an effect ({"layers": [...]}) or a music loop
// ({"tempo": 96, "tracks": [...]}). Unknown keys and out-of-range values are errors, so a typo in
// content is reported instead of silently ignored.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>

#include "platform/audio/synth_params.h"

namespace rc {

struct SoundFile {
    bool isMusic = false;
    ClipParams clip;
    MusicParams music;
};

// Throws SoundParamError naming the JSON path of the first bad value.
SoundFile parseSoundFile(const nlohmann::json& root);

// "A4" -> 440, "C#5", "Bb2"; nullopt if it is not a note name.
std::optional<float> noteFrequency(std::string_view name);

}  // namespace rc
