#pragma once
// Turns sound parameters into samples: mono floats at 44.1 kHz, then normalised 16-bit PCM.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio/synth_params.h"

namespace rc {

constexpr int kSampleRate = 44100;

// Adds one layer into `out` from sample `offset`. The envelope holds for `gateSeconds`, then
// releases. `pitchScale` multiplies every frequency (notes of an instrument). With `wrap`, samples
// past the end continue at the start, so loop tails ring into the next pass.
void renderLayer(const Layer& layer, float gateSeconds, float pitchScale, float gain, uint32_t seedSalt,
                 std::vector<float>& out, size_t offset, bool wrap);

// Both come out with their DC offset removed (a loop's filter state wraps, so the seam stays smooth).
std::vector<float> renderClip(const ClipParams& clip);
std::vector<float> renderMusic(const MusicParams& music);
// The length of a music loop in samples, known before it is rendered.
size_t musicFrames(const MusicParams& music);

// The loudest a sample may be after normalising: 16 bits hold no more.
constexpr float kMaxPeak = 0.98f;

// The gain that brings `samples` to `loudness` LUFS (loudest 400 ms for effects, integrated for
// music), or their peak to `peak` when no loudness is asked; never past kMaxPeak.
float levelScale(const std::vector<float>& samples, float peak, std::optional<float> loudness, bool music);

// Scales and converts; `fadeOut` ends on silence so a cut layer does not click.
std::vector<int16_t> toPcm16(const std::vector<float>& samples, float scale, bool fadeOut);

// Clip and loop in one step, as the loader and the level tests take them.
std::vector<int16_t> synthesizeClipPcm(const ClipParams& clip);
std::vector<int16_t> synthesizeMusicPcm(const MusicParams& music);

}  // namespace rc
